#include "platform/Scene.h"

#include <algorithm>

#include "platform/Component.h"

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {
    root_ = std::make_shared<Element>("Canvas");
    root_->BindScene(this);
}

Scene::~Scene() {
    tearingDown_ = true;
    root_.reset();
}

void Scene::EnableAndStart() {
    // By index: a component attached while the scene is being enabled is enabled in its turn as well.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnEnable();
    started_ = true;
    for (const auto& handle : Snapshot()) {
        if (auto component = handle.lock()) component->Start();
    }
}

void Scene::UpdateAll() {
    for (const auto& handle : Snapshot()) {
        auto component = handle.lock();
        if (component && component->element().ActiveInHierarchy()) component->Update();
    }
}

std::vector<std::weak_ptr<Component>> Scene::Snapshot() const {
    std::vector<std::weak_ptr<Component>> snapshot;
    snapshot.reserve(components_.size());
    for (Component* component : components_) snapshot.push_back(component->handle());
    return snapshot;
}

Component* Scene::FindComponent(const std::string& className) const {
    for (Component* component : components_) {
        if (className == component->ClassName()) return component;
    }
    return nullptr;
}

void Scene::Register(Component& component) {
    components_.push_back(&component);
    if (started_) {
        component.OnEnable();
        component.Start();
    }
}

void Scene::Unregister(const Component* component) {
    if (tearingDown_) return;
    components_.erase(std::remove(components_.begin(), components_.end(), component), components_.end());
}

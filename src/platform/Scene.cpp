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
    const std::vector<Component*> laidOut = components_;
    for (Component* component : laidOut) component->Start();
}

void Scene::UpdateAll() {
    const std::vector<Component*> snapshot = components_;
    for (Component* component : snapshot) {
        if (component->element().ActiveInHierarchy()) component->Update();
    }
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

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Element.h"

class Engine;

// One loaded scene: its element tree and, in layout order, every component attached in it.
class Scene {
  public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    Element& root() const { return *root_; }

    // Enables every component in layout order, then starts every one in layout order.
    void EnableAndStart();
    // Step 3: the per-frame check of every component whose element is active.
    void UpdateAll();

    Element* Find(const std::string& name) const { return root_->Find(name); }
    Component* FindComponent(const std::string& className) const;
    template <class T>
    T* FindComponent() const {
        for (Component* component : components_) {
            if (auto* typed = dynamic_cast<T*>(component)) return typed;
        }
        return nullptr;
    }
    const std::vector<Component*>& components() const { return components_; }

    // While kept answers true, the space key keeps a meaning of the screen's own and does not activate
    // what has the keyboard focus.
    void KeepSpaceKeyWhile(std::function<bool()> kept) { spaceKept_ = std::move(kept); }
    bool SpaceKeyKept() const { return spaceKept_ && spaceKept_(); }

    void Register(Component& component);
    void Unregister(const Component* component);

  private:
    // The components as they stand, by weak handle: a walk skips any that is destroyed during it, and one
    // attached during it waits for the next walk.
    std::vector<std::weak_ptr<Component>> Snapshot() const;

    Engine& engine_;
    std::string name_;
    std::shared_ptr<Element> root_;
    std::vector<Component*> components_;
    std::function<bool()> spaceKept_;
    bool started_ = false;
    bool tearingDown_ = false;
};

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ElementProperties.h"
#include "platform/Time.h"

class Component;
class Scene;

// One node of a scene's element tree. Elements are owned by their parent (the scene owns the root);
// outside holders keep a weak handle, which reads as absent once the element is destroyed. An element is
// destroyed only through the engine (Engine::Destroy), at a fixed point of the frame.
class Element : public ElementProperties, public std::enable_shared_from_this<Element> {
  public:
    explicit Element(std::string name);
    ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    Micros createdAt = 0;  // engine time when the element was built or copied

    Element* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    const std::vector<std::shared_ptr<Element>>& children() const { return children_; }
    Element* child(std::size_t index) const;
    std::size_t childCount() const { return children_.size(); }

    Element& AddChild(std::string childName);
    // Moves this element to the end of its parent's children: it draws over its siblings.
    void SetAsLastSibling();

    bool ActiveInHierarchy() const;
    // The rectangle in screen reference pixels, as drawn: the scales of the element and its ancestors
    // applied.
    Rect WorldRect() const;
    // The size factor it is drawn at: its own scale times its ancestors'.
    float WorldScale() const;
    // First element of this subtree (this one included) with the name, depth first.
    Element* Find(const std::string& wanted);

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    std::weak_ptr<Element> handle() { return weak_from_this(); }

  private:
    friend class Engine;
    friend class Scene;

    Element& AdoptChild(std::shared_ptr<Element> child);
    // A new element with this one's properties and a copy of its subtree, without components.
    std::shared_ptr<Element> Copy() const;
    // Detaches this element from its parent; its components and subtree are destroyed.
    void DestroyNow();
    void BindScene(Scene* scene);
    Component& Attach(std::shared_ptr<Component> component);

    Element* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::shared_ptr<Element>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

#include "platform/Component.h"

template <class T, class... Args>
T& Element::AddComponent(Args&&... args) {
    return static_cast<T&>(Attach(std::make_shared<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Element::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
}

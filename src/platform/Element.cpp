/*
 * Builds, copies, measures and takes apart a tree in which a parent owns its children through
 * shared pointers and a child points back with a plain one. The scene pointer flows down when a
 * subtree is adopted, and Attach relies on it to give components their engine and register them. A
 * copy is therefore built outside any scene and joins one only on adoption.
 */
#include "platform/Element.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Scene.h"

Element::Element(std::string elementName) {
    name = std::move(elementName);
}

Element::~Element() {
    // Components go first, while the subtree they may look at still stands; each one's routines go before
    // the component itself.
    while (!components_.empty()) {
        // The component leaves the list before it is torn down, so code run by its destruction no
        // longer finds it through components().
        std::shared_ptr<Component> last = std::move(components_.back());
        components_.pop_back();
        if (scene_) scene_->Unregister(last.get());
        last->DestroyRoutines();
        last.reset();
    }
    children_.clear();
}

Element* Element::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

Element& Element::AddChild(std::string childName) {
    return AdoptChild(std::make_shared<Element>(std::move(childName)));
}

// The element handed in must have no parent yet: parent_ is overwritten without leaving an old
// list.
Element& Element::AdoptChild(std::shared_ptr<Element> childElement) {
    childElement->parent_ = this;
    childElement->BindScene(scene_);
    children_.push_back(std::move(childElement));
    return *children_.back();
}

void Element::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto position =
        std::find_if(siblings.begin(), siblings.end(),
                     [this](const std::shared_ptr<Element>& candidate) { return candidate.get() == this; });
    // With siblings A, B, C, D, moving B gives A, C, D, B: the others keep their order.
    if (position != siblings.end()) std::rotate(position, position + 1, siblings.end());
}

std::shared_ptr<Element> Element::Copy() const {
    auto copy = std::make_shared<Element>(name);
    // Assigning through the base copies the properties alone; parent, scene and components stay
    // those of the new element.
    static_cast<ElementProperties&>(*copy) = *this;
    for (const auto& childElement : children_) copy->AdoptChild(childElement->Copy());
    return copy;
}

void Element::BindScene(Scene* scene) {
    scene_ = scene;
    if (scene_) createdAt = scene_->engine().now();
    for (auto& childElement : children_) childElement->BindScene(scene);
}

void Element::DestroyNow() {
    if (!parent_) return;
    Element* owner = parent_;
    auto position =
        std::find_if(owner->children_.begin(), owner->children_.end(),
                     [this](const std::shared_ptr<Element>& candidate) { return candidate.get() == this; });
    if (position == owner->children_.end()) return;
    // The list may hold the last owning pointer, so erasing it outright could destroy this object
    // before parent_ is cleared below. Holding it here puts that off until the function returns.
    std::shared_ptr<Element> keep = std::move(*position);
    owner->children_.erase(position);
    parent_ = nullptr;
}

bool Element::ActiveInHierarchy() const {
    for (const Element* node = this; node; node = node->parent_) {
        if (!node->active) return false;
    }
    return true;
}

Rect Element::WorldRect() const {
    Rect world{rect.x, rect.y, rect.w * scale, rect.h * scale};
    for (const Element* node = parent_; node; node = node->parent_) {
        // A child at x 10, width 20 inside a parent at x 100 with scale 0.5 comes out at x 105,
        // width 10.
        world = {node->rect.x + world.x * node->scale, node->rect.y + world.y * node->scale,
                 world.w * node->scale, world.h * node->scale};
    }
    return world;
}

float Element::WorldScale() const {
    float factor = 1;
    for (const Element* node = this; node; node = node->parent_) factor *= node->scale;
    return factor;
}

Element* Element::Find(const std::string& wanted) {
    if (name == wanted) return this;
    for (auto& childElement : children_) {
        if (Element* found = childElement->Find(wanted)) return found;
    }
    return nullptr;
}

Component& Element::Attach(std::shared_ptr<Component> component) {
    Component& attached = *component;
    attached.element_ = this;
    attached.engine_ = scene_ ? &scene_->engine() : nullptr;
    components_.push_back(std::move(component));
    if (scene_) scene_->Register(attached);
    return attached;
}

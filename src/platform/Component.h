#pragma once
#include <memory>
#include <string>

#include "platform/FieldTable.h"
#include "platform/Routine.h"

class Element;
class Engine;

// Base of everything attached to an element: game components and the engine's small parts
// (animator, sound source, particle effect). The scene enables, starts and updates them in layout order.
// The element owns its components; outside holders keep a weak handle, which reads as absent once the
// component is destroyed.
class Component : public std::enable_shared_from_this<Component> {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual const char* ClassName() const = 0;
    virtual void OnEnable() {}
    virtual void Start() {}
    // The per-frame check, run in step 3 of every frame while the element is active.
    virtual void Update() {}
    // Fields the script driver may read with `get Class.field`.
    virtual void DescribeFields(FieldTable&) const {}

    Element& element() const { return *element_; }
    Engine& engine() const;
    std::weak_ptr<Component> handle() { return weak_from_this(); }

    // Runs the routine at once up to its first wait; the scheduler resumes it on later frames.
    void StartRoutine(Routine routine, std::string name = {});
    // Stops every pending routine of this component started with the name.
    void StopRoutines(const std::string& name);

  private:
    friend class Element;
    // Destroys every routine of this component. The element calls it before it lets the component go, so
    // that a routine's frame unwinds while every member it may touch still stands.
    void DestroyRoutines();

    Element* element_ = nullptr;
    Engine* engine_ = nullptr;
};

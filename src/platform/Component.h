#pragma once
#include <string>

#include "platform/FieldTable.h"
#include "platform/Routine.h"

class Element;
class Engine;

// Base of everything attached to an element: game components and the engine's small parts
// (animator, sound source, particle effect). The scene enables, starts and updates them in layout order.
class Component {
  public:
    Component() = default;
    virtual ~Component();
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

    // Runs the routine at once up to its first wait; the scheduler resumes it on later frames.
    void StartRoutine(Routine routine, std::string name = {});
    // Stops every pending routine of this component started with the name.
    void StopRoutines(const std::string& name);

  private:
    friend class Element;
    Element* element_ = nullptr;
    Engine* engine_ = nullptr;
};

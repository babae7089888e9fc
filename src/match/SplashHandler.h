#pragma once
#include "platform/Component.h"

// The splash scene's sequence: after two seconds it fades to the menu.
class SplashHandler : public Component {
  public:
    const char* ClassName() const override { return "SplashHandler"; }
    void Start() override;

  private:
    Routine Sequence();
};

#include "match/SplashHandler.h"

#include "platform/Engine.h"

void SplashHandler::Start() {
    StartRoutine(Sequence());
}

Routine SplashHandler::Sequence() {
    co_await WaitSeconds{2};
    engine().FadeToScene("StartScene", Color::Black(), 2);
}

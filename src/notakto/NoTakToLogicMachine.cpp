#include "notakto/NoTakToLogic.h"

void NoTakToLogic::FasterCheck() {}

void NoTakToLogic::Update() {}

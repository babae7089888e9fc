#pragma once
#include "platform/Component.h"

// Attached to a candidate cell of the machine's analysis: the playouts of the current analysis that
// started with this cell and in which the machine made the last mark. Reused by every later analysis.
class WinStreak : public Component {
  public:
    const char* ClassName() const override { return "WinStreak"; }
    void DescribeFields(FieldTable& table) const override;

    int Winstreak = 0;
};

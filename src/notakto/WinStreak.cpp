#include "notakto/WinStreak.h"

#include "platform/ValueFormat.h"

void WinStreak::DescribeFields(FieldTable& table) const {
    table.Add("Winstreak", [this] { return ValueFormat::Int(Winstreak); });
}

#include "notakto/WinStreak.h"

void WinStreak::DescribeFields(FieldTable& table) const {
    table.Add("Winstreak", Winstreak);
}

#include "match/AudioManager.h"

#include "platform/SoundSource.h"
#include "platform/ValueFormat.h"

namespace {
const Element* Holder(const SoundSource* source) {
    return source ? &source->element() : nullptr;
}
}  // namespace

void AudioManager::DescribeFields(FieldTable& table) const {
    table.Add("WinAud", [this] { return ValueFormat::Ref(Holder(WinAud)); });
    table.Add("LossAud", [this] { return ValueFormat::Ref(Holder(LossAud)); });
    table.Add("BackAud", [this] { return ValueFormat::Ref(Holder(BackAud)); });
    table.Add("TapAud", [this] { return ValueFormat::Ref(Holder(TapAud)); });
}

#include "match/AudioManager.h"

#include "platform/SoundSource.h"

void AudioManager::DescribeFields(FieldTable& table) const {
    table.Add("WinAud", WinAud);
    table.Add("LossAud", LossAud);
    table.Add("BackAud", BackAud);
    table.Add("TapAud", TapAud);
}

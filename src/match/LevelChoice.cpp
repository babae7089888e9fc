#include "match/LevelChoice.h"

#include "match/FlowManager.h"
#include "match/GsmeController.h"
#include "match/KeptSettings.h"
#include "platform/Element.h"
#include "platform/SoundSource.h"

void LevelChoice::Update() {
    const bool shown =
        FlowManager::flow && FlowManager::flow->State == "NoTak" && GsmeController::SinglePlayer;
    if (row) row->active = shown;
    const bool expertChosen = GsmeController::MachineLevel == "expert";
    if (classic) classic->picture = expertChosen ? normal : selected;
    if (expert) expert->picture = expertChosen ? selected : normal;
}

void LevelChoice::Choose(const std::string& level) {
    if (tap) tap->Play();
    if (!Known(level)) return;
    GsmeController::MachineLevel = level;
    if (kept) kept->SetSetting(kKey, level);
}

void LevelChoice::TakeKept(const KeptSettings& kept) {
    const std::optional<std::string> level = kept.Setting(kKey);
    if (level && Known(*level)) GsmeController::MachineLevel = *level;
}

void LevelChoice::DescribeFields(FieldTable& table) const {
    table.Add("row", row);
    table.Add("classic", classic);
    table.Add("expert", expert);
    table.Add("normal", normal);
    table.Add("selected", selected);
    table.Add("tap", tap);
}

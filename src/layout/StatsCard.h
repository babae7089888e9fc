#pragma once

class Animator;
class Element;
class PlayerRecord;
class SoundSource;
class StatsPanel;

// The Stats panel's card over the menu ("Stats" on the main panel's animator): the game tabs, the size
// and its arrows, the rows with their bars, the latest games and Close (see StatsPanel).
StatsPanel& AddStatsCard(Element& mainPanel, Animator& slides, PlayerRecord& record, SoundSource* clickAud);

#include "layout/ArtCatalogue.h"

#include "platform/Catalogue.h"

namespace {

constexpr Color kTile{0.93f, 0.94f, 0.97f, 1};
constexpr Color kInk{0.08f, 0.10f, 0.17f, 1};
constexpr Color kAccent{0.20f, 0.62f, 0.56f, 1};
// The accent deepened for the panels white texts are drawn on (a chosen button, the win banner).
constexpr Color kAccentFill{0.09f, 0.43f, 0.38f, 1};
constexpr Color kGold{1.0f, 0.84f, 0.35f, 1};
// The machine's own colour: its turn and the ring around its newest mark.
constexpr Color kMachine{0.25f, 0.52f, 1.0f, 1};
constexpr Color kClear{0, 0, 0, 0};

constexpr PictureStyle Style(PictureShape shape, Color fill, Color stroke, float corner, float line) {
    return PictureStyle{shape, fill, stroke, corner, line};
}

// Looks that more than one picture wears: a plain and a chosen button, and a free cell.
constexpr PictureStyle kPlainButton =
    Style(PictureShape::Panel, {0.22f, 0.26f, 0.38f, 1}, {0.35f, 0.40f, 0.55f, 1}, 0.3f, 0.04f);
constexpr PictureStyle kChosenButton =
    Style(PictureShape::Panel, kAccentFill, {0.55f, 0.90f, 0.82f, 1}, 0.3f, 0.05f);
constexpr PictureStyle kFreeCell =
    Style(PictureShape::FreeCell, kTile, {0.78f, 0.81f, 0.88f, 1}, 0.14f, 0.04f);

SoundStyle Clip(Waveform wave, std::vector<float> notes, float noteSeconds, float gain) {
    return SoundStyle{wave, std::move(notes), noteSeconds, gain};
}

}  // namespace

void FillArtCatalogue(Catalogue& catalogue) {
    catalogue.AddPicture("Background", Style(PictureShape::Panel, {0.08f, 0.10f, 0.17f, 1}, kInk, 0, 0));
    catalogue.AddPicture("HeaderBar", Style(PictureShape::Panel, {0.13f, 0.16f, 0.26f, 1},
                                            {0.24f, 0.29f, 0.43f, 1}, 0.2f, 0.02f));
    catalogue.AddPicture("BoardFrame", Style(PictureShape::Panel, {0.16f, 0.20f, 0.31f, 1},
                                             {0.30f, 0.36f, 0.52f, 1}, 0.04f, 0.008f));
    // Dims the screen under an open card; its copies fade in and out with the card.
    catalogue.AddPicture("Shade", Style(PictureShape::Panel, {0.03f, 0.04f, 0.08f, 0.82f}, kInk, 0, 0));
    catalogue.AddPicture("Card", Style(PictureShape::Panel, {0.12f, 0.15f, 0.24f, 1}, kAccent, 0.06f, 0.01f));
    catalogue.AddPicture(
        "Button", Style(PictureShape::Panel, {0.22f, 0.40f, 0.78f, 1}, {0.45f, 0.62f, 1, 1}, 0.3f, 0.04f));
    catalogue.AddPicture("normal", kPlainButton);
    catalogue.AddPicture("selected", kChosenButton);
    catalogue.AddPicture("WinBanner", Style(PictureShape::Panel, kAccentFill, kGold, 0.25f, 0.04f));
    catalogue.AddPicture("LoseBanner", Style(PictureShape::Panel, {0.80f, 0.30f, 0.32f, 1},
                                             {1, 0.62f, 0.62f, 1}, 0.25f, 0.04f));
    // Solitaire's commiseration: a calm violet, the shape of the other banners.
    catalogue.AddPicture("SorryBanner", Style(PictureShape::Panel, {0.36f, 0.33f, 0.68f, 1},
                                              {0.72f, 0.70f, 1, 1}, 0.25f, 0.04f));
    catalogue.AddPicture("FacebookButton", Style(PictureShape::Panel, {0.06f, 0.40f, 0.86f, 1},
                                                 {0.45f, 0.68f, 1, 1}, 0.3f, 0.04f));
    catalogue.AddPicture("TwitterButton", Style(PictureShape::Panel, {0.04f, 0.44f, 0.68f, 1},
                                                {0.55f, 0.82f, 1, 1}, 0.3f, 0.04f));
    catalogue.AddPicture("ScreenShotFrame", Style(PictureShape::Panel, {0.06f, 0.07f, 0.12f, 1},
                                                  {0.35f, 0.40f, 0.55f, 1}, 0.05f, 0.02f));
    catalogue.AddPicture("TurnPill", Style(PictureShape::Panel, {0.16f, 0.20f, 0.31f, 1},
                                           {0.30f, 0.36f, 0.52f, 1}, 0.5f, 0.04f));
    // The turn pill while the player is to move, and while the machine is.
    catalogue.AddPicture("TurnPillYou",
                         Style(PictureShape::Panel, kAccentFill, {0.55f, 0.90f, 0.82f, 1}, 0.5f, 0.05f));
    catalogue.AddPicture("TurnPillMachine", Style(PictureShape::Panel, {0.18f, 0.36f, 0.86f, 1},
                                                  {0.55f, 0.72f, 1, 1}, 0.5f, 0.05f));
    // A ring around the machine's newest mark, kept until the player marks again.
    catalogue.AddPicture("MachineMark", Style(PictureShape::Panel, kClear, kMachine, 0.22f, 0.09f));
    // The flash over the two marks that block a tapped cell.
    catalogue.AddPicture(
        "RefusalFlash", Style(PictureShape::Blink, {1, 0.42f, 0.30f, 1}, {1, 0.42f, 0.30f, 1}, 0.14f, 0.08f));
    // The Stats panel's bars: the track, the games won, lost and left, and the best count reached.
    catalogue.AddPicture("StatsTrack", Style(PictureShape::Panel, {0.20f, 0.24f, 0.36f, 1}, kClear, 0.5f, 0));
    catalogue.AddPicture("StatsWon", Style(PictureShape::Panel, kAccent, kClear, 0.5f, 0));
    catalogue.AddPicture("StatsLost", Style(PictureShape::Panel, {0.80f, 0.30f, 0.32f, 1}, kClear, 0.5f, 0));
    catalogue.AddPicture("StatsLeft", Style(PictureShape::Panel, {0.50f, 0.54f, 0.64f, 1}, kClear, 0.5f, 0));
    catalogue.AddPicture("StatsBest", Style(PictureShape::Panel, kGold, kClear, 0.5f, 0));
    catalogue.AddPicture("unSelectedSprite", kFreeCell);
    // The Solitaire numbering toggle, on and off, and a cell freed by a withdrawal (drawn as a free cell).
    catalogue.AddPicture("NumberingOn", kChosenButton);
    catalogue.AddPicture("NumberingOff", kPlainButton);
    catalogue.AddPicture("FreedCell", kFreeCell);
    catalogue.AddPicture("UserSprite",
                         Style(PictureShape::Cross, kTile, {0.89f, 0.27f, 0.33f, 1}, 0.14f, 0.16f));
    // A blocked cell: sunken, with hatching light enough to tell it from a free tile without its colour.
    catalogue.AddPicture("MachineSprite", Style(PictureShape::BlockedCell, {0.33f, 0.36f, 0.45f, 1},
                                                {0.45f, 0.48f, 0.57f, 1}, 0.14f, 0.06f));
    // White, so that the tint of each copy gives its colour: the template's gold, or blue for the machine.
    catalogue.AddPicture("blink", Style(PictureShape::Blink, Color::White(), Color::White(), 0.14f, 0.08f));
    catalogue.AddPicture("audOn", Style(PictureShape::SoundOn, kTile, kTile, 0, 0.08f));
    catalogue.AddPicture("audOff", Style(PictureShape::SoundOff, kTile, {0.89f, 0.27f, 0.33f, 1}, 0, 0.08f));
    catalogue.AddPicture("Glow", Style(PictureShape::Glow, kGold, kGold, 0, 0));
    // The hint: the toolbar's bulb, the glow over the suggested cell and the card of its line.
    catalogue.AddPicture("HintBulb", Style(PictureShape::Bulb, kGold, {0.75f, 0.78f, 0.86f, 1}, 0, 0));
    catalogue.AddPicture("HintGlow", Style(PictureShape::Blink, kGold, kGold, 0.16f, 0.1f));
    catalogue.AddPicture("HintCard",
                         Style(PictureShape::Panel, {0.13f, 0.16f, 0.26f, 1}, kGold, 0.22f, 0.02f));
    catalogue.AddPicture("Dot", Style(PictureShape::Circle, kAccent, kAccent, 0, 0));
    catalogue.AddPicture(
        "InfoRow", Style(PictureShape::Panel, {0.16f, 0.19f, 0.30f, 1}, {0.16f, 0.19f, 0.30f, 1}, 0.2f, 0));

    // The states a screen reader tells of the controls that wear these pictures.
    catalogue.DescribePicture("audOn", "on");
    catalogue.DescribePicture("audOff", "off");
    catalogue.DescribePicture("selected", "chosen");
    catalogue.DescribePicture("NumberingOn", "on");
    catalogue.DescribePicture("NumberingOff", "off");

    catalogue.AddSound("TapAud", Clip(Waveform::Triangle, {880}, 0.05f, 0.4f));
    catalogue.AddSound("ClickAud", Clip(Waveform::Square, {660}, 0.04f, 0.25f));
    catalogue.AddSound("WinAud", Clip(Waveform::Sine, {523.25f, 659.25f, 783.99f, 1046.5f}, 0.15f, 0.5f));
    catalogue.AddSound("LossAud", Clip(Waveform::Triangle, {392, 329.63f, 261.63f}, 0.22f, 0.5f));
    // A soft music-box loop of about six seconds: C, A minor, F and G, one broken chord each.
    catalogue.AddSound("BackAud", Clip(Waveform::Sine,
                                       {261.63f, 329.63f, 392, 329.63f, 220, 261.63f, 329.63f, 261.63f,
                                        174.61f, 220, 261.63f, 220, 196, 246.94f, 293.66f, 246.94f},
                                       0.36f, 0.1f));
}

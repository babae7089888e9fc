#pragma once
#include <vector>

#include "platform/Component.h"

// The Solitaire component of the game screen. It sits next to the Notakto component and acts only in a
// Solitaire match; taps reach it through the Notakto component's press handler.
class SolitaireLogic : public Component {
  public:
    const char* ClassName() const override { return "SolitaireLogic"; }
    void Start() override;
    void DescribeFields(FieldTable& table) const override;

    // The grid size handed over by the board set-up; process-wide.
    static int row;
    static int col;

    Element* GamePanel = nullptr;
    std::vector<std::vector<Element*>> GridMatrix;
    int Height = 0;
    int width = 0;
    int k = 0;
    int TotalAvailableCell = 0;
    Element* NumberText = nullptr;
    bool StartIsClear = false;

    void UserTurn(Element* gmObj);

  private:
    Routine StartSequence();
};

#pragma once

class Animator;
class Element;
class FlowManager;

// The study panel ("DoStudy"): how both games are played, with small example boards drawn from the
// game's own pictures, and a close button.
void AddStudyPanel(Element& mainPanel, Animator& slides, FlowManager& flow);

#pragma once

class Animator;
class Element;
class FlowManager;

// The contribution panel ("Contribution"): the credits, the maker's four pages, the device information
// screen and a close button.
void AddContributionPanel(Element& mainPanel, Animator& slides, FlowManager& flow);

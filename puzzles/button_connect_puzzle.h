// Buttons that the player joins in pairs: pressing one and then another draws a beam between them, or takes it away.
// The beams must be exactly the required pairs. A reset button removes them all.
#pragma once

#include "platform/scene/material.h"
#include "puzzles/common/puzzle.h"

namespace vellaro {

class ButtonConnectPuzzle : public Recorded<ButtonConnectPuzzle> {
public:
    static constexpr float buttonAnimationSpeed = 5;

    struct ButtonLink {
        ElementRef startElement, endElement;
        ObjectRef linkObject;

        // In either order.
        bool connects(ElementRef button1, ElementRef button2) const;
        void record(Archive& archive) { archive(startElement, endElement); }
    };

    ButtonConnectPuzzle() = default;
    // Each row of `correctButtonPairs` is a pair.
    ButtonConnectPuzzle(Elements buttons, Grid<ElementRef> correctButtonPairs, ElementRef btnReset);

    // Right or wrong.
    int connectedPairCount() const { return buttonLinks.size(); }
    bool isAnyButtonAnimating() const;

    void process(InteractionEventType type);
    bool isSolved() const { return solved && !isAnyButtonAnimating(); }
    void record(Archive& archive);

    ElementRef btnReset;
    List<ButtonLink> buttonLinks;
    Elements buttons;
    Grid<ElementRef> correctButtonPairs;
    // The first of a pair in the making.
    ElementRef currentButton;
    // As of the last tap.
    bool solved = false;

private:
    void tap();
    void press(ElementRef button);
    void toggleLink(ElementRef from, ElementRef to);
    void draw(ButtonLink& link) const;
    void removeAllLinks();
    int findLink(ElementRef button1, ElementRef button2) const;
    Vector3 getOriginalPosition(ElementRef button) const;
    bool checkSolved() const;

    Material buttonLinkMaterial;
    // Beams run between these, so that they do not sink with a pressed button.
    List<Vector3> buttonOriginalPositions;
    // Only carried in the record.
    ElementRef animatingButton1, animatingButton2;
};

}  // namespace vellaro

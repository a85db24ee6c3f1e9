// The tutorial's pages: their pictures and our own explanations.
#include "extras/TutorialPages.h"

namespace thalvane {

namespace {

// Holds the tutorial as constant data, one row per page, which tutorial_pages hands out in the
// order written here. Each row fills tab, picture, heading and text in the order of the struct's
// fields; all four are char pointers, so swapping two would still compile. Neighbouring literals
// join with nothing between them, so a line broken inside a sentence needs its space before the
// closing quote. A double \n parts paragraphs, while the goals on the victory page use a single
// one to stay together as a list. Figures such as 18 x 18 are plain text and must be changed by
// hand.
const TutorialPage kPages[] = {
    {"main", "\\BMP\\MENI\\HQ.BMP", "A BATTLESHIP GAME THAT MOVES",
     "You may know battleships, the game played with pencil and paper: each player hides his fleet on a grid "
     "and calls out squares to fire at.\n\n"
     "Thalvane starts from the same idea, with three differences:\n\n"
     "1. Both fleets sail on one map.\n\n"
     "2. Your units move: every turn each of them may sail to another square.\n\n"
     "3. You do not fire blind. Your units find the enemy with their radar, and fire at what they have found."},
    {"map", "\\BMP\\MENI\\UVOD.BMP", "ONE MAP FOR BOTH SIDES",
     "In the paper game each player has two grids of 10 x 10 squares, one for his ships and one for his shots.\n\n"
     "Here there is one map, shared by both sides: from 18 x 18 up to 96 x 96 squares of open sea, islands, coasts "
     "and ports. Your ships and the enemy's sail on the same squares.\n\n"
     "The small map at the top right shows the whole sea; click on it to look at another part of it."},
    {"move", "\\BMP\\MENI\\GOTOVnos.BMP", "MOVING YOUR UNITS",
     "Left-click one of your units to select it. Then right-click the square it should sail to. Every unit gets "
     "one order in each turn.\n\n"
     "To move several units at once, hold the left button down and drag a rectangle around them: every unit "
     "inside it is selected. Right-click a square, and they all set off for it."},
    {"find enemy", "\\BMP\\MENI\\GOTOVHOOD.BMP", "FINDING THE ENEMY",
     "Enemy units are hidden until you find them. A unit turns its radar on when it has moved, or when you let it "
     "stand: the squares around it become visible, and every enemy unit inside them appears on the map.\n\n"
     "An enemy your unit has found and can reach may be fired at: right-click it, shot after shot, while your "
     "unit has shots left. Every shot hits and takes one point of armour."},
    {"radar", "\\BMP\\MENI\\TIRP.BMP", "WHAT YOU SAW FADES",
     "What your radars show does not last. At the end of every game turn all radar ranges are switched off: the "
     "squares become invisible again, and so do the enemy units in them.\n\n"
     "In the next turn you must find them once more, and they will have moved. Spread your scouts, and remember "
     "where you saw the enemy last."},
    {"game turn", "\\BMP\\MENI\\UVOD.BMP", "A GAME TURN",
     "Every game turn runs the same way.\n\n"
     "1. The turn starts: a report shows the turn and the time left.\n\n"
     "2. Your phase: you give each of your units its order. The phase ends when all your units have moved.\n\n"
     "3. The enemy's phase: the computer moves its units and fires.\n\n"
     "4. The turn ends: every radar range is switched off, and every enemy unit you found is invisible again."},
    {"victory", "\\BMP\\MENI\\hq.BMP", "HOW TO WIN",
     "Every mission has one goal, which the briefing shows:\n\n"
     "- conquer all the enemy's major ports,\n"
     "- defend your own ports,\n"
     "- destroy a number of enemy ships of one type,\n"
     "- bring a convoy safely into a friendly port,\n"
     "- eliminate every enemy unit.\n\n"
     "How soon and how fully you reach it decides between a minor victory, a victory and a major victory."},
};

}  // namespace

// The span takes its length from the array, so a page added to or removed from the table needs no
// change here. It owns nothing and only points at kPages, which lives as long as the program, so a
// caller may keep it and need not copy the pages. The elements are const: a caller can read a page
// but not alter its fields through the span.
std::span<const TutorialPage> tutorial_pages() { return kPages; }

}  // namespace thalvane

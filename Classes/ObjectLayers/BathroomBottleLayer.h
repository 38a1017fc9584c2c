#pragma once
// The bathroom bottle puzzle: six bottles in a row, each shown or hidden by a
// tap. Showing exactly the first, fourth and fifth opens the cabinet's locked
// door. The pattern lives in memory only, for as long as the app runs (a new
// game sets it back); once solved, the puzzle always opens solved and still.
#include <vector>

#include "ObjectLayers/ObjectLayer.h"

class BathroomBottleLayer : public ObjectLayer {
public:
    static constexpr int BOTTLE_COUNT = 6;
    static constexpr float VOLUME = 1.0f;
    // After the solution: the door sound, and the cabinet picture's start and length.
    static constexpr float DOOR_SOUND_DELAY = 2.0f;
    static constexpr float PICTURE_DELAY = 1.0f;
    static constexpr float PICTURE_SECONDS = 2.0f;

    // The opacity of each bottle, "1" first: 0 hidden, 255 shown.
    static std::vector<int> currentBottlesOpacity;
    // What a new game puts back into currentBottlesOpacity.
    static std::vector<int> defaultBottlesOpacity;
    // The solution.
    static std::vector<int> correctBottlesOpacity;

    static BathroomBottleLayer* create();
    bool init() override;
    // Nothing to refresh: the bottles are set up when the view opens.
    void loadLayer() override;

    // Gives the bottle its saved opacity and its tap. Its index is its name
    // ("1" to "6") minus 1; a bottle with another name is left alone.
    void setupBottle(engine::ui::Widget* bottle);
    // The current pattern is the solution.
    static bool isCorrect();
    // The solution: completes the puzzle and shows the cabinet opening.
    void open();
    using ObjectLayer::open;
    // Every bottle shows the solution and takes no more taps.
    void sort();

    // The index of a bottle by its name, or -1 when the name is not one of "1" to "6".
    static int bottleIndex(const engine::Node* bottle);

    const engine::RetainVector<engine::ui::Widget>& getBottles() const { return bottles_; }

protected:
    BathroomBottleLayer() = default;

private:
    engine::ui::Widget* front_ = nullptr;
    engine::RetainVector<engine::ui::Widget> bottles_;
};

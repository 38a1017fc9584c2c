/*
 * Checks that each of the four ways out of the bathroom opens the right view above it and that the
 * back arrow returns from it. A table pairs the path to tap with a test that recognises the opened
 * view, and one shared body runs the whole round trip for each row. A last test makes sure that
 * late progress hides none of the four.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <functional>

#include "ObjectLayers/BathTabLayer.h"
#include "ObjectLayers/BathroomExitLayer.h"
#include "ObjectLayers/BathroomLayer.h"
#include "ObjectLayers/BathroomShelfLayer.h"
#include "tests/Classes/ObjectLayers/BathroomTestSupport.h"

namespace {

class BathroomTest : public bathroomtest::BathroomFixture {
protected:
    BathroomLayer* openBathroom() {
        startPlay();
        return openView<BathroomLayer>();
    }
};

struct Opener {
    const char* name;
    const char* path;
    // A function and not a type to compare, since the aquarium close-up has no class of its own
    // and is known by its content.
    std::function<bool(ObjectLayer*)> opened;
};
// Cases print as their name.
inline void PrintTo(const Opener& c, std::ostream* os) { *os << c.name; }

class BathroomOpeners : public BathroomTest, public ::testing::WithParamInterface<Opener> {};

TEST_P(BathroomOpeners, OpenTheirViewAboveTheBathroom) {
    BathroomLayer* bathroom = openBathroom();
    ASSERT_TRUE(h.tap(GetParam().path));
    ObjectLayer* view = top();
    // Taken while the view is open, because the plain pointer may dangle after the close.
    engine::Weak<ObjectLayer> closed(view);
    EXPECT_TRUE(GetParam().opened(view));
    EXPECT_EQ(view->parent(), bathroom);
    EXPECT_EQ(stackSize(), 3u);
    h.advance(0.2);
    // The back arrow closes it again, and the bathroom is on top.
    back();
    EXPECT_EQ(top(), bathroom);
    EXPECT_TRUE(!closed.get() || !closed.get()->parent());
    expectInputFree();
}

INSTANTIATE_TEST_SUITE_P(
    Bathroom, BathroomOpeners,
    ::testing::Values(Opener{"BathTab", "BathroomLayer/bathTab",
                             [](ObjectLayer* v) { return dynamic_cast<BathTabLayer*>(v) != nullptr; }},
                      Opener{"Shelf", "BathroomLayer/bottle",
                             [](ObjectLayer* v) { return dynamic_cast<BathroomShelfLayer*>(v) != nullptr; }},
                      Opener{"Exit", "BathroomLayer/stairs",
                             [](ObjectLayer* v) { return dynamic_cast<BathroomExitLayer*>(v) != nullptr; }},
                      Opener{"Aquarium", "BathroomLayer/aquarium",
                             [](ObjectLayer* v) {
                                 // A picture close-up: its only point is the aquarium picture.
                                 auto* picture = dynamic_cast<engine::ui::ImageWidget*>(v->getPoints().at(0));
                                 // On a reference to a polymorphic class typeid gives the type of
                                 // the actual object, so a class derived from ObjectLayer fails
                                 // here, where a dynamic_cast would accept it.
                                 const ObjectLayer& view = *v;
                                 return typeid(view) == typeid(ObjectLayer) && v->getPoints().size() == 1 && picture &&
                                        picture->pictureFile() == "bathroom_aquarium.png";
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

// Two progress flags are set, the clear and the faucet, and each path must still be found.
TEST_F(BathroomTest, ShowsItsFourWaysWhateverTheProgress) {
    playtest::complete(ProgressManager::GAME_CLEAR);
    playtest::complete(ProgressManager::FAUCET);
    openBathroom();
    for (const char* path :
         {"BathroomLayer/bathTab", "BathroomLayer/aquarium", "BathroomLayer/bottle", "BathroomLayer/stairs"})
        EXPECT_NE(h.find(path), nullptr) << path;
}

}  // namespace

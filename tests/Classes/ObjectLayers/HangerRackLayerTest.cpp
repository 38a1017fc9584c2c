/*
 * Checks that a tap on the rack's clothes opens their close-up as a child of the rack, and that
 * the same tap works again after the back arrow.
 */
#include "ObjectLayers/HangerRackLayer.h"

#include <gtest/gtest.h>

#include "ObjectLayers/ClothesLayer.h"
#include "tests/Classes/ObjectLayers/LeftWallTestSupport.h"

namespace {

class HangerRackLayerTest : public leftwalltest::LeftWallFixture {};

TEST_F(HangerRackLayerTest, TheClothesOpenTheirCloseUpSilently) {
    startWith({});
    HangerRackLayer* rack = openView<HangerRackLayer>();
    ASSERT_NE(rack, nullptr);
    // Counted once the rack is open, so the comparison below covers just the sounds made from the
    // tap on.
    const std::size_t sounds = h.audioCalls().size();

    tapOn(part(rack, "clothes"));
    h.advance(0.2);
    auto* clothes = dynamic_cast<ClothesLayer*>(top());
    ASSERT_NE(clothes, nullptr);
    EXPECT_EQ(clothes->parent(), rack);
    EXPECT_EQ(h.audioCalls().size(), sounds);
    expectInputFree();

    // Back on the rack, the clothes open the close-up again.
    ASSERT_TRUE(h.tap("footer/back"));
    h.advance(0.3);
    EXPECT_EQ(top(), rack);
    tapOn(part(rack, "clothes"));
    h.advance(0.2);
    EXPECT_NE(dynamic_cast<ClothesLayer*>(top()), nullptr);
}

}  // namespace

// Who receives which phase of a touch.
#include <map>

#include "SceneTestSupport.h"
#include "engine/core/Object.h"

using namespace engine;
using scenetest::SceneTest;

namespace {

using Log = std::vector<std::string>;

// Builds small node trees with listeners that write to a shared log, sends touch phases through
// the director and compares the log with the expected entries. The first test is a table: a
// ListenerSpec describes one listener and its node, and a DispatchCase joins specs, phases and the
// expected log. The other tests change the stage in the middle of a touch, or check touch
// locations and refused listeners. Throughout, Began settles who claims a touch, and later phases
// go only to those claimants.
struct ListenerSpec {
    std::string name;
    std::string parent = "";      // "" = the scene's root layer; "-" = not on stage
    std::string sameNodeAs = "";  // a second listener on that listener's node
    int localZ = 0;
    // Compared before the drawing order: in the table a node at 255 is served ahead of siblings
    // created after it at 0.
    float globalZ = 0;
    bool swallow = false;
    // The value the began callback returns; false means that no later phase of this touch arrives.
    bool claims = true;
    bool hidden = false;
};

// Expected entries have the form name:letter, with B, M, E and C for began, moved, ended and
// cancelled. A listener that should hear nothing is simply absent from the list.
struct DispatchCase {
    const char* name;
    std::vector<ListenerSpec> listeners;  // in order of creation
    std::vector<TouchPhase> phases;
    Log expected;
};

// The callbacks hold the log by reference and the name by value, so the log must outlive the
// listener's time on stage, while the caller's string need not.
SingleTouchListener* makeListener(Log& log, const std::string& name, bool swallow, bool claims) {
    auto* l = SingleTouchListener::create();
    l->setSwallowTouches(swallow);
    l->onTouchBegan = [&log, name, claims](Touch*, TouchEvent*) {
        log.push_back(name + ":B");
        return claims;
    };
    l->onTouchMoved = [&log, name](Touch*, TouchEvent*) { log.push_back(name + ":M"); };
    l->onTouchEnded = [&log, name](Touch*, TouchEvent*) { log.push_back(name + ":E"); };
    l->onTouchCancelled = [&log, name](Touch*, TouchEvent*) { log.push_back(name + ":C"); };
    return l;
}

class TouchDispatchTest : public SceneTest {
protected:
    // Each call passes the same 0, so successive phases belong to one touch. The default point
    // serves tests where the position does not matter, as the logging listeners never look at it.
    void send(TouchPhase phase, const Vec2& p = {320, 500}) { director().dispatchTouch(phase, 0, p); }
};

TEST_F(TouchDispatchTest, OrderClaimsAndSwallowing) {
    const std::vector<TouchPhase> tap = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
    // Specs are filled in field order, and fields left out keep their defaults, so a short spec
    // claims. In the reverse drawing case the nodes are drawn C2 (z -1, behind its parent), P, C1,
    // S. Began therefore runs S, C1, P, C2, and as they all decline, no Moved or Ended entry
    // follows.
    const std::vector<DispatchCase> cases = {
        {"global z first; a swallowing blocker takes every phase",
         {{"F", "", "", 0, 255, false}, {"X", "", "", 0, 0, true}, {"K", "", "", 1000, 1000, true}}, tap,
         {"K:B", "K:M", "K:E"}},
        {"a forwarder that swallows nothing is served first and the touch travels on",
         {{"U", "", "", 0, 0, true}, {"O", "", "", 0, 0, true}, {"F", "", "", 0, 255, false}}, tap,
         {"F:B", "O:B", "F:M", "O:M", "F:E", "O:E"}},
        {"reverse drawing order: later sibling, child, parent, negative-z child",
         {{"P", "", "", 0, 0, false, false}, {"C1", "P", "", 0, 0, false, false}, {"C2", "P", "", -1, 0, false, false},
          {"S", "", "", 0, 0, false, false}},
         tap, {"S:B", "C1:B", "P:B", "C2:B"}},
        {"local z outranks order of arrival",
         {{"A", "", "", 5, 0, false, false}, {"B", "", "", 0, 0, false, false}}, tap, {"A:B", "B:B"}},
        {"a listener that declines gets nothing more of the touch",
         {{"Y", "", "", 0, 0, false, false}, {"X", "", "", 0, 0, false, true}}, tap, {"X:B", "Y:B", "X:M", "X:E"}},
        {"two listeners on one node, in registration order; the first swallows",
         {{"N1", "", "", 0, 0, true}, {"N2", "", "N1", 0, 0, false}}, tap, {"N1:B", "N1:M", "N1:E"}},
        {"two listeners on one node that both keep the touch",
         {{"N1", "", "", 0, 0, false}, {"N2", "", "N1", 0, 0, false}}, tap,
         {"N1:B", "N2:B", "N1:M", "N2:M", "N1:E", "N2:E"}},
        {"a hidden layer still claims",
         {{"V", "", "", 0, 0, true}, {"H", "", "", 0, 0, true, true, true}}, tap, {"H:B", "H:M", "H:E"}},
        {"a cancel ends the claim",
         {{"X", "", "", 0, 0, true}}, {TouchPhase::Began, TouchPhase::Cancelled, TouchPhase::Moved, TouchPhase::Ended},
         {"X:B", "X:C"}},
        {"a listener of a node off stage is not served",
         {{"Z", "", "", 0, 0, false}, {"Off", "-", "", 0, 1000, true}}, tap, {"Z:B", "Z:M", "Z:E"}},
        {"moves without a began reach nobody", {{"X", "", "", 0, 0, true}}, {TouchPhase::Moved, TouchPhase::Ended}, {}},
    };

    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        Node* base = Node::create();  // everything of the case hangs under it
        root->addChild(base);
        // Never added to the stage; the Ptr alone keeps it, and the nodes under it, alive for the
        // case.
        Ptr<Node> offStage(Node::create());
        std::map<std::string, Node*> nodes;
        // Order matters: a parent or sameNodeAs name must belong to an earlier spec, or nodes.at
        // throws.
        for (const ListenerSpec& s : c.listeners) {
            Node* node = nullptr;
            if (!s.sameNodeAs.empty()) {
                // The node keeps the z orders and visibility of the spec that created it; those of
                // the present spec are ignored.
                node = nodes.at(s.sameNodeAs);
            } else {
                node = Node::create();
                node->setGlobalZOrder(s.globalZ);
                node->setVisible(!s.hidden);
                Node* parent = s.parent.empty() ? base : s.parent == "-" ? offStage.get() : nodes.at(s.parent);
                parent->addChild(node, s.localZ);
            }
            nodes[s.name] = node;
            director().events().addListener(makeListener(log, s.name, s.swallow, s.claims), node);
        }
        for (TouchPhase p : c.phases) send(p);
        EXPECT_EQ(log, c.expected);
        // Takes the case's nodes and their listeners off the stage, so that they neither hear the
        // next case nor write to this round's log after it is gone.
        base->removeFromParent();
    }
}

// The blocks run in order and share the log and the forwarder F at global z 255, which stays on
// stage until the last block removes it.
TEST_F(TouchDispatchTest, ChangesDuringATouch) {
    Log log;
    Node* forwarderNode = Node::create();
    forwarderNode->setGlobalZOrder(255);
    root->addChild(forwarderNode);
    director().events().addListener(makeListener(log, "F", false, true), forwarderNode);
    // K stands at 1000, ahead of F, and swallows, so a touch that begins while it is on stage
    // never reaches F.
    auto addBlocker = [&] {
        Node* blocker = Node::create();
        blocker->setGlobalZOrder(1000);
        root->addChild(blocker, 1000);
        director().events().addListener(makeListener(log, "K", true, true), blocker);
        return blocker;
    };

    {
        SCOPED_TRACE("a blocker added mid-touch does not take the touch already claimed");
        send(TouchPhase::Began);
        Node* blocker = addBlocker();
        // F claimed the touch at Began, so Moved and Ended go to it although K now ranks higher.
        send(TouchPhase::Moved);
        send(TouchPhase::Ended);
        EXPECT_EQ(log, (Log{"F:B", "F:M", "F:E"}));
        log.clear();
        send(TouchPhase::Began);
        send(TouchPhase::Ended);
        EXPECT_EQ(log, (Log{"K:B", "K:E"})) << "the next touch is the blocker's";
        blocker->removeFromParent();
    }
    {
        SCOPED_TRACE("a touch claimed by a blocker stays away from the others after the blocker goes");
        log.clear();
        Node* blocker = addBlocker();
        send(TouchPhase::Began);
        blocker->removeFromParent();  // destroyed, with its listener
        // F never received this touch's Began, so the loss of its claimant does not hand the touch
        // on to F.
        send(TouchPhase::Moved);
        send(TouchPhase::Ended);
        EXPECT_EQ(log, (Log{"K:B"}));
    }
    {
        SCOPED_TRACE("a listener added during a dispatch joins from the next touch");
        log.clear();
        Node* later = Node::create();
        later->setGlobalZOrder(2000);
        root->addChild(later);
        auto* adder = SingleTouchListener::create();
        bool added = false;
        adder->onTouchBegan = [&](Touch*, TouchEvent*) {
            log.push_back("adder:B");
            // The adder hears Began in both touches; the flag keeps the second one from
            // registering another New.
            if (!added) director().events().addListener(makeListener(log, "New", false, true), later);
            added = true;
            return false;
        };
        Node* adderNode = Node::create();
        adderNode->setGlobalZOrder(500);
        root->addChild(adderNode);
        director().events().addListener(adder, adderNode);
        send(TouchPhase::Began);
        send(TouchPhase::Ended);
        EXPECT_EQ(log, (Log{"adder:B", "F:B", "F:E"}));
        log.clear();
        send(TouchPhase::Began);
        send(TouchPhase::Ended);
        // Began goes by global z: New at 2000, adder at 500, F at 255. The adder declined, so only
        // New and F get Ended.
        EXPECT_EQ(log, (Log{"New:B", "adder:B", "F:B", "New:E", "F:E"}));
        later->removeFromParent();
        // The adder's callback refers to locals of this block, so its node has to leave the stage
        // before the block ends.
        adderNode->removeFromParent();
    }
    {
        SCOPED_TRACE("a listener removed during a dispatch is skipped at once");
        log.clear();
        Node* remover = Node::create();
        remover->setGlobalZOrder(500);
        root->addChild(remover);
        auto* l = SingleTouchListener::create();
        l->onTouchBegan = [&](Touch*, TouchEvent*) {
            log.push_back("remover:B");
            // F at 255 would come after the remover at 500 in this same dispatch; its listener
            // goes with the node, so no F:B is logged.
            forwarderNode->removeFromParent();
            return true;
        };
        director().events().addListener(l, remover);
        send(TouchPhase::Began);
        send(TouchPhase::Ended);
        EXPECT_EQ(log, (Log{"remover:B"}));
        remover->removeFromParent();
    }
}

TEST_F(TouchDispatchTest, LocationsAndRefusedRegistrations) {
    Vec2 began, moved, delta;
    auto* l = SingleTouchListener::create();
    l->onTouchBegan = [&](Touch* t, TouchEvent*) {
        began = t->location();
        return true;
    };
    l->onTouchMoved = [&](Touch* t, TouchEvent*) {
        moved = t->location();
        delta = t->delta();
        EXPECT_EQ(t->startLocation(), Vec2(10, 20));
    };
    director().events().addListener(l, root);
    send(TouchPhase::Began, {10, 20});
    send(TouchPhase::Moved, {15, 18});
    EXPECT_EQ(began, Vec2(10, 20));
    EXPECT_EQ(moved, Vec2(15, 18));
    // The step from the previous location: 15 - 10 = 5 and 18 - 20 = -2.
    EXPECT_EQ(delta, Vec2(5, -2));

    // A listener that reports itself unusable is refused with an assertion report.
    class Unusable : public SingleTouchListener {
    public:
        bool checkAvailable() override { return false; }
    };
    Ptr<Unusable> bad;
    {
        auto* raw = new Unusable();
        raw->onTouchBegan = [](Touch*, TouchEvent*) { return true; };
        bad = raw;
        // Gives up the reference that came with new; `bad` holds its own, so the listener outlives
        // the refused registration.
        raw->release();
    }
    // The listener above is already registered on root, so the checks compare with this count and
    // not with zero.
    const std::size_t count = director().events().touchListenerCount();
    director().events().addListener(bad.get(), root);
    EXPECT_EQ(director().events().touchListenerCount(), count);
    EXPECT_EQ(h.assertions().size(), 1u);
    auto* empty = SingleTouchListener::create();  // no began callback: refused as well
    director().events().addListener(empty, root);
    EXPECT_EQ(director().events().touchListenerCount(), count);
}

}  // namespace

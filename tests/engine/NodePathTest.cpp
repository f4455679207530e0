// Node paths: direct children, descendants at any depth, ambiguity and syntax errors, and the
// running scene's class.
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/NodePath.h"
#include "tests/support/EngineTest.h"

namespace {

// A game-side layer: its class is not the engine's.
class GameLayer : public eng::Layer {
  public:
    static GameLayer* create() { return eng::create<GameLayer>(); }
    // This is the name that runningSceneClass() reports in the last test.
    const char* typeName() const override { return "GameLayer"; }
};

// A figure whose bar is drawn on another layer but belongs to it.
class Figure : public eng::Node {
  public:
    static Figure* create() { return eng::create<Figure>(); }
    // Lets a path step from the figure to its bar although the bar's parent is another node.
    std::vector<eng::Node*> attachedNodes() const override { return {bar}; }
    // A plain pointer to a node that sits in another parent's tree. It is null until the test sets
    // it, which happens before any path is looked up.
    eng::Node* bar = nullptr;
};

}  // namespace

namespace eng::testing {
namespace {

// The tree repeats names on purpose: "closeButton" occurs three times and "twin" twice, so a path
// has to be specific to reach one node. The members keep the nodes themselves, because tests
// compare pointers and not names.
class NodePathTest : public test::EngineTest {
  protected:
    // scene ─ mainMenu ─ closeButton
    //       │          └ box ─ closeButton (deep)
    //       ├ popup ─ closeButton
    //       ├ expBar[2]
    //       └ twin, twin
    void SetUp() override {
        EngineTest::SetUp();
        mainMenu = add(scene(), "mainMenu");
        mainClose = add(mainMenu, "closeButton");
        // "box" itself is not kept; only the button inside it is compared later.
        deepClose = add(add(mainMenu, "box"), "closeButton");
        popupClose = add(add(scene(), "popup"), "closeButton");
        // The brackets are part of the name and not an index: this is the only such bar in the
        // tree.
        bar = add(scene(), "expBar[2]");
        add(scene(), "twin");
        add(scene(), "twin");
    }
    // Returns the new child and not the parent, so calls nest from the outside in: add(add(p,
    // "a"), "b") puts b below a.
    static Node* add(Node* parent, const std::string& name) {
        Node* n = Node::create();
        parent->addChild(n, 0, name);
        return n;
    }
    Node *mainMenu = nullptr, *mainClose = nullptr, *deepClose = nullptr, *popupClose = nullptr,
         *bar = nullptr;
};

// A single slash steps to direct children, a double one to descendants at any depth, direct
// children included, which is why "popup//closeButton" works. A path without leading slashes
// starts at the scene's own children.
TEST_F(NodePathTest, FindsTheOneNodeEachPathNames) {
    struct Case {
        const char* path;
        Node* expected;
    };
    const Case cases[] = {
        {"mainMenu", mainMenu},
        {"mainMenu/closeButton", mainClose},
        {"mainMenu/box/closeButton", deepClose},
        {"popup//closeButton", popupClose},
        {"//popup/closeButton", popupClose},
        {"//box//closeButton", deepClose},
        {"expBar[2]", bar},
        {"//expBar[2]", bar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        NodeLookup found = findNode(c.path);
        EXPECT_EQ(found.node, c.expected) << found.error;
        EXPECT_EQ(found.matches, 1);
    }
}

// An ambiguous path yields no node at all instead of the first match, and the count tells how many
// there were. When nothing matches, the message names the first step that failed and the part of
// the path reached before it: "popup/box/closeButton" stops at "/box", so closeButton is not
// mentioned as the failing step.
TEST_F(NodePathTest, NoneOrSeveralMatchesIsAnErrorThatSaysWhich) {
    struct Case {
        const char* path;
        int matches;
        const char* error;
    };
    const Case cases[] = {
        {"//closeButton", 3, "\"//closeButton\" matches 3 nodes"},
        {"mainMenu//closeButton", 2, "\"mainMenu//closeButton\" matches 2 nodes"},
        {"twin", 2, "\"twin\" matches 2 nodes"},
        {"closeButton", 0, "no node at \"closeButton\" (none at \"closeButton\")"},
        {"//mainMenu//nothing", 0,
         "no node at \"//mainMenu//nothing\" (none at \"//nothing\" below \"//mainMenu\")"},
        {"popup/box/closeButton", 0,
         "no node at \"popup/box/closeButton\" (none at \"/box\" below \"popup\")"},
        // A descendant search starts below the node reached, never at it.
        {"mainMenu//mainMenu", 0,
         "no node at \"mainMenu//mainMenu\" (none at \"//mainMenu\" below \"mainMenu\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        NodeLookup found = findNode(c.path);
        EXPECT_EQ(found.node, nullptr);
        EXPECT_EQ(found.matches, c.matches);
        EXPECT_EQ(found.error, c.error);
    }
}

TEST_F(NodePathTest, NestedMatchesOfOneDescendantCountOnce) {
    // box holds box holds leaf: "//box//leaf" reaches leaf through both boxes.
    Node* leaf = add(add(add(scene(), "box"), "box"), "leaf");
    // The leaf lies below the outer box and below the inner one. Counted once per route it would
    // be two matches, and the lookup would return no node.
    EXPECT_EQ(findNode("//box//leaf").node, leaf);
}

// Visibility has no say in a lookup; only being in the tree does.
TEST_F(NodePathTest, HiddenNodesAreFoundAndDroppedOnesAreNot) {
    mainClose->setVisible(false);
    EXPECT_EQ(findNode("mainMenu/closeButton").node, mainClose);
    popupClose->removeFromParent();
    EXPECT_EQ(findNode("popup/closeButton").node, nullptr);
}

TEST_F(NodePathTest, AStepReachesWhatANodeKeepsAttachedWhereverItIsDrawn) {
    Node* hud = add(scene(), "hud");
    Figure* figures[2];
    for (int i = 0; i < 2; ++i) {
        figures[i] = Figure::create();
        scene()->addChild(figures[i], 0, "figures[" + std::to_string(i) + "]");
        // Both bars are children of hud with the same name, so only the figure that keeps each one
        // tells them apart.
        figures[i]->bar = add(hud, "hpBar");
    }
    EXPECT_EQ(findNode("figures[1]/hpBar").node, figures[1]->bar);
    EXPECT_EQ(findNode("//figures[0]/hpBar").node, figures[0]->bar);
    // Below the layer that draws them the two bars still share one name.
    EXPECT_EQ(findNode("//hpBar").matches, 2);
    EXPECT_EQ(findNode("hud/hpBar").matches, 2);
}

// Every name between slashes must be non-empty, and a path may open with two slashes but not with
// one. "a///b" fails because the third slash leaves an empty name.
TEST(NodePathSyntax, RejectsEmptyNamesAndALeadingSingleSlash) {
    for (const char* bad : {"", "/mainMenu", "mainMenu/", "mainMenu//", "a///b", "a//", "//"}) {
        SCOPED_TRACE(bad);
        std::string error;
        EXPECT_FALSE(NodePath::parse(bad, &error));
        EXPECT_FALSE(error.empty());
        // A malformed path gives the parser's own message even with no root to search.
        EXPECT_EQ(findNode(nullptr, bad).error, error);
    }
    auto path = NodePath::parse("a/b//c[1]");
    ASSERT_TRUE(path);
    ASSERT_EQ(path->steps().size(), 3u);
    EXPECT_EQ(path->steps()[2].name, "c[1]");
    // The flag belongs to the step after the slashes: c[1] follows a double slash, b a single one.
    EXPECT_TRUE(path->steps()[2].anyDepth);
    EXPECT_FALSE(path->steps()[1].anyDepth);
}

// With no game-side child the plain scene reports its own class. Later the sprite added first is
// passed over as an engine class, and GameLayer is reported although a plain Layer follows it.
TEST_F(NodePathTest, SceneClassIsTheScenesOwnOrForAPlainSceneItsFirstGameChild) {
    EXPECT_EQ(runningSceneClass(), "Scene");
    scene()->addChild(Sprite::create("x.png"));
    scene()->addChild(GameLayer::create());
    scene()->addChild(Layer::create());
    EXPECT_EQ(runningSceneClass(), "GameLayer");
    // A null scene gives an empty name.
    EXPECT_EQ(sceneClassOf(nullptr), "");
}

}  // namespace
}  // namespace eng::testing

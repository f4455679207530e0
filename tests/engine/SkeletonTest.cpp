// The skeleton stand-in: loading by name with and without files, data shared past an identity
// change, and the track-0 queue timed like an action (start rule, pause) yet immune to
// stopAllActions.
#include <string>
#include <vector>

#include "engine/actions/NodeActions.h"
#include "engine/scene/Skeleton.h"
#include "engine/services/StandIns.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempAssetRoot.h"

namespace eng {
namespace {

class Skeletons : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        StandIns::clear();
        SkeletonTextureLoader::shared().removeUnused();
    }
    SkeletonNode* addSkeleton(const std::string& name = "H1") {
        SkeletonNode* node = SkeletonNode::create(name);
        scene()->addChild(node);
        return node;
    }
    // Steps frames until the clip is current; the virtual time then, or -1.
    Micros stepUntilClip(SkeletonNode* node, const std::string& clip, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (node->getCurrentClip() == clip) return director()->now();
            director()->stepFrame();
        }
        return -1;
    }
};

TEST_F(Skeletons, MissingFilesGiveAnEmptyModelThatTakesAnySkinAndClip) {
    SkeletonNode* node = addSkeleton("heroes/H7");
    SkeletonData* data = node->getSkeletonData();
    EXPECT_EQ(node->modelName(), "heroes/H7");
    EXPECT_TRUE(data->isEmpty());
    EXPECT_EQ(data->files(),
              (std::vector<SkeletonFile>{{"heroes/H7.atlas", false}, {"heroes/H7.json", false}}));
    EXPECT_TRUE(StandIns::contains(StandInKind::SkeletonFile, "heroes/H7.atlas"));
    EXPECT_TRUE(StandIns::contains(StandInKind::SkeletonFile, "heroes/H7.json"));
    node->setSkin("H_S3");
    node->setAnimation(0, "no such clip", true);
    EXPECT_EQ(node->getSkin(), "H_S3");
    EXPECT_EQ(node->getCurrentClip(), "no such clip");
    EXPECT_TRUE(node->isLooping());
}

TEST_F(Skeletons, AnEmptyModelAsksForNoFile) {
    Ref<SkeletonData> data = SkeletonData::emptyModel("../H7");
    EXPECT_EQ(data->name(), "../H7");
    EXPECT_TRUE(data->isEmpty());
    EXPECT_TRUE(data->files().empty());
    EXPECT_FALSE(data->atlas()->found());
    EXPECT_TRUE(StandIns::log().empty());
    EXPECT_EQ(SkeletonTextureLoader::shared().size(), 0u);
}

TEST_F(Skeletons, FilesPresentAreReadAndAtlasesSharedThroughOneLoader) {
    test::TempAssetRoot assets;
    assets.write("H1.atlas", "H1.png\nsize: 64,64\n");
    assets.write("H1.json", "{}");
    assets.writeOutside("H9.atlas", "x");
    Ref<SkeletonData> first = SkeletonData::load("H1");
    Ref<SkeletonData> second = SkeletonData::load("H1");
    EXPECT_FALSE(first->isEmpty());
    EXPECT_EQ(first->files(), (std::vector<SkeletonFile>{{"H1.atlas", true}, {"H1.json", true}}));
    EXPECT_EQ(first->atlas(), second->atlas());
    EXPECT_TRUE(StandIns::log().empty());
    // A stored name cannot reach outside the asset root.
    EXPECT_FALSE(SkeletonData::load("../H9")->atlas()->found());

    director()->stepFrame();
    first.reset();
    director()->purgeCachedData();
    EXPECT_EQ(SkeletonTextureLoader::shared().size(), 1u);  // still held by the second data
    second.reset();
    director()->purgeCachedData();
    EXPECT_EQ(SkeletonTextureLoader::shared().size(), 0u);
}

TEST_F(Skeletons, QueuedClipsBecomeCurrentTheirDelayAfterTheEntryBefore) {
    SkeletonNode* node = addSkeleton();
    node->setAnimation(0, "idle", true);
    node->addAnimation(0, "attack", false, 0.5f);
    node->addAnimation(0, "run", true, 1.6f);
    EXPECT_EQ(node->getQueue(), (std::vector<SkeletonNode::QueuedClip>{{"attack", false, 500000},
                                                                       {"run", true, 1600000}}));
    const Micros start = director()->now();
    const struct {
        Micros at;
        const char* clip;
        bool loop;
        size_t queued;
    } cases[] = {
        {499999, "idle", true, 2}, {500000, "attack", false, 1}, {2099999, "attack", false, 1},
        {2100000, "run", true, 0}, {9000000, "run", true, 0},
    };
    for (const auto& c : cases) {
        director()->advance(start + c.at - director()->now());
        EXPECT_EQ(node->getCurrentClip(), c.clip) << c.at;
        EXPECT_EQ(node->isLooping(), c.loop) << c.at;
        EXPECT_EQ(node->getQueue().size(), c.queued) << c.at;
    }
    // A clip queued on a settled track counts from its entry's start, long past.
    node->addAnimation(0, "late", false, 0.5f);
    director()->stepFrame();
    EXPECT_EQ(node->getCurrentClip(), "late");
    // Setting replaces the clip and clears the queue.
    node->addAnimation(0, "never", false, 0.1f);
    node->setAnimation(0, "hit", false);
    EXPECT_TRUE(node->getQueue().empty());
    director()->advanceSeconds(1);
    EXPECT_EQ(node->getCurrentClip(), "hit");
}

TEST_F(Skeletons, TimeCountsFromTheNextActionPhaseLikeAnAction) {
    SkeletonNode* node = addSkeleton();
    // Set from a callback: its time starts in the next frame.
    Micros setAt = -1;
    node->runAction(call([&] {
        setAt = director()->now();
        node->setAnimation(0, "a", true);
        node->addAnimation(0, "b", false, 0.05f);
    }));
    Micros becameB = stepUntilClip(node, "b");
    ASSERT_GE(setAt, 0);
    EXPECT_GE(becameB - setAt, 50000);
    EXPECT_LT(becameB - setAt, 50000 + 16667);
    // Set between frames (as input or the queue would): the next frame's time counts.
    node->setAnimation(0, "a", true);
    node->addAnimation(0, "b", false, 0.05f);
    setAt = director()->now();
    becameB = stepUntilClip(node, "b");
    EXPECT_GE(becameB - setAt, 50000);
    EXPECT_LT(becameB - setAt, 50000 + 16667);
    // An empty track takes a queued clip at once.
    SkeletonNode* fresh = addSkeleton("H2");
    fresh->addAnimation(0, "enter", false, 2.0f);
    EXPECT_EQ(fresh->getCurrentClip(), "enter");
}

TEST_F(Skeletons, PauseFreezesTheQueueAndStopAllActionsLeavesItAlone) {
    for (bool withActions : {false, true}) {
        SCOPED_TRACE(withActions);
        SkeletonNode* node = addSkeleton();
        if (withActions) node->runAction(repeatForever(rotateBy(1, 90)));
        node->setAnimation(0, "idle", true);
        node->addAnimation(0, "skill", false, 0.5f);
        director()->advanceSeconds(0.3);
        node->pause();
        node->stopAllActions();  // the freeze of the node's actions lapses; the queue's stays
        director()->advanceSeconds(5);
        EXPECT_EQ(node->getCurrentClip(), "idle");
        node->resume();
        director()->advanceSeconds(0.19);
        EXPECT_EQ(node->getCurrentClip(), "idle");
        director()->advanceSeconds(0.01);
        EXPECT_EQ(node->getCurrentClip(), "skill");
    }
}

TEST_F(Skeletons, RemovedNodeCountsNoMoreTime) {
    SkeletonNode* node = addSkeleton();
    Ref<SkeletonNode> keep = node;
    node->setAnimation(0, "idle", true);
    node->addAnimation(0, "skill", false, 0.2f);
    node->removeFromParent();
    director()->advanceSeconds(1);
    EXPECT_EQ(keep->getCurrentClip(), "idle");
}

// A fighter-like owner that swaps its model on an identity change, as a screen would.
struct Owner {
    Ref<SkeletonData> data;
    SkeletonNode* node = nullptr;
    void become(Node* parent, const std::string& identity) {
        data = SkeletonData::load(identity);  // the old data is let go here
        SkeletonNode* next = SkeletonNode::createWithData(data);
        parent->addChild(next);
        if (node)
            node->runAction(sequence(delay(0), call([old = node] { old->removeFromParent(); })));
        node = next;
    }
};

TEST_F(Skeletons, DataReplacedOnAnIdentityChangeOutlivesTheNodeStillShowingIt) {
    Owner owner;
    owner.become(scene(), "H1");
    SkeletonNode* old = owner.node;
    old->setAnimation(0, "idle", true);
    director()->stepFrame();
    owner.become(scene(), "H2");
    // The old node still shows the old model until it goes at the next frame.
    EXPECT_EQ(old->modelName(), "H1");
    EXPECT_EQ(old->getSkeletonData()->files()[0].name, "H1.atlas");
    EXPECT_EQ(old->getSkeletonData()->referenceCount(), 1);  // the node's own share
    director()->stepFrames(2);
    EXPECT_EQ(scene()->getChildrenCount(), 1u);
    EXPECT_EQ(owner.node->modelName(), "H2");
    EXPECT_EQ(owner.data->referenceCount(), 2);  // the owner and its node
}

}  // namespace
}  // namespace eng

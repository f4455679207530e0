// The scene-graph node: every thing on screen is one. Holds its children (retained, kept in
// drawing order), its transform properties, its running actions, its per-frame update and its
// input listeners. Screens keep plain pointers to nodes owned by the tree.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace eng {

class Action;
class TouchListener;
class KeyListener;

class Node : public Object {
  public:
    static Node* create() { return eng::create<Node>(); }
    virtual bool init() { return true; }
    Node();
    ~Node() override;
    // How many nodes are alive now, in a tree or not: what the endurance checks compare.
    static long liveCount();

    // Class name shown by dumps and scene checks; game classes override it.
    virtual const char* typeName() const { return "Node"; }

    // --- hierarchy ---------------------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, const std::string& name);
    void addChild(Node* child, int z, int tag);
    // Removal always cleans up (actions, update, listeners of the subtree) unless asked not to.
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    Node* getParent() const { return parent_; }
    // Children in drawing order: (z, insertion rank).
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    // The scene at the root of this node's tree, if any.
    Node* getRoot();
    // Nodes this one keeps and drives although they are parented elsewhere for drawing (a
    // figure's bars on a HUD layer). Lookups by path reach them as if they were its children.
    virtual std::vector<Node*> attachedNodes() const { return {}; }

    // --- properties --------------------------------------------------------------------------
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    void setAnchorPoint(const Vec2& a);
    const Vec2& getAnchorPoint() const { return anchor_; }
    // Scenes, layers and menus place their origin at their position whatever the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setContentSize(const Size& s);
    const Size& getContentSize() const { return contentSize_; }

    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy);
    void setScaleX(float sx) { setScale(sx, scaleY_); }
    void setScaleY(float sy) { setScale(scaleX_, sy); }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Uniform scale as set by setScale(s); the x scale when the axes differ.
    float getScale() const { return scaleX_; }

    // Degrees, clockwise.
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return z_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Visible itself and under visible ancestors.
    bool isVisibleInTree() const;

    virtual void setOpacity(int opacity);
    int getOpacity() const { return opacity_; }
    // When on, children draw with this node's opacity multiplied in. Off by default.
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setColor(const Color3B& c) { color_ = c; }
    const Color3B& getColor() const { return color_; }

    // --- geometry ----------------------------------------------------------------------------
    Transform nodeToParentTransform() const;
    Transform nodeToWorldTransform() const;
    Vec2 convertToWorldSpace(const Vec2& p) const { return nodeToWorldTransform().apply(p); }
    Vec2 convertToNodeSpace(const Vec2& p) const;
    // Content rectangle in the parent's space.
    Rect getBoundingBox() const;
    // Content rectangle in world space (axis-aligned hull).
    Rect getWorldBoundingBox() const;

    // --- life cycle --------------------------------------------------------------------------
    virtual void onEnter();
    virtual void onExit();
    // Stops actions, the update and the listeners of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    virtual void update(float dt) { (void)dt; }
    void scheduleUpdate();
    void unscheduleUpdate();
    bool isUpdateScheduled() const { return updateScheduled_; }
    // Freezes this node's running actions and its update, not its children nor its listeners.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // --- actions -----------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const { return actions_.size(); }
    bool areActionsFrozen() const { return actionsFrozen_; }

    // --- input -------------------------------------------------------------------------------
    // Listeners live while the node runs and go at its clean-up.
    void addTouchListener(TouchListener* listener);
    void addKeyListener(KeyListener* listener);
    const std::vector<TouchListener*>& touchListeners() const { return touchListeners_; }
    const std::vector<KeyListener*>& keyListeners() const { return keyListeners_; }
    void removeListeners();

  private:
    friend class ActionManager;
    void insertChild(Node* child, int z);
    void detachChild(size_t index, bool cleanup);
    void resortInParent();
    void forgetAction(Action* action);

    // What every frame's action phase reads and writes, kept together at the front so that
    // stepping many nodes costs as few cache lines as possible.
    Vec2 position_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    int opacity_ = 255;
    bool visible_ = true;
    bool running_ = false;
    bool paused_ = false;
    bool actionsFrozen_ = false;

    std::string name_;
    int tag_ = -1;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    unsigned arrival_ = 0;
    int z_ = 0;

    Vec2 anchor_;
    Size contentSize_;
    bool ignoreAnchor_ = false;
    bool cascadeOpacity_ = false;
    Color3B color_;

    bool updateScheduled_ = false;
    std::vector<Action*> actions_;
    std::vector<TouchListener*> touchListeners_;
    std::vector<KeyListener*> keyListeners_;
};

}  // namespace eng

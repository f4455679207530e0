/*
 * Keeps a tree of reference-counted nodes and passes enter, leave and clean-up calls down it. A
 * parent retains its children and keeps children_ sorted by z and then by arrival. addChild links
 * a child before entering it; removal runs onExit, then the optional cleanup, then unlinks and
 * releases. Handlers may edit the tree during a walk over the children, so these walks use
 * retained snapshots. Updates, actions and listeners are tied to services reached through
 * Director, and cleanup or the destructor undoes that.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/actions/Action.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"

namespace eng {

namespace {
// Later additions get higher numbers, which order siblings of equal z.
unsigned nextArrival() {
    static unsigned counter = 0;
    return ++counter;
}

long liveNodes = 0;
}  // namespace

Node::Node() {
    ++liveNodes;
}

long Node::liveCount() {
    return liveNodes;
}

Node::~Node() {
    --liveNodes;
    // A node dies only once nothing holds it; whatever it still owns goes with it.
    if (!actions_.empty()) Director::getInstance()->actionManager().removeAllFromTarget(this);
    // The scheduler holds bare pointers, so a dying node must leave its list.
    if (updateScheduled_) Director::getInstance()->scheduler().unschedule(this);
    removeListeners();
    for (Node* child : children_) {
        // A child held elsewhere outlives this node and must not keep a pointer to it.
        child->parent_ = nullptr;
        child->release();
    }
}

// --- hierarchy -------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    addChild(child, child ? child->z_ : 0);
}

void Node::addChild(Node* child, int z) {
    assert(child && !child->parent_ && child != this);
    // The assert vanishes when NDEBUG is defined; this check still refuses null, a child that has
    // a parent and the node itself.
    if (!child || child->parent_ || child == this) return;
    child->retain();
    child->parent_ = this;
    // A child added again gets a new number and so comes after siblings of its z.
    child->arrival_ = nextArrival();
    insertChild(child, z);
    // Comes last, so that enter handlers find the child linked and in its place.
    if (running_) child->onEnter();
}

void Node::addChild(Node* child, int z, const std::string& name) {
    if (child) child->setName(name);
    addChild(child, z);
}

void Node::addChild(Node* child, int z, int tag) {
    if (child) child->setTag(tag);
    addChild(child, z);
}

void Node::insertChild(Node* child, int z) {
    child->z_ = z;
    // The other children must be sorted and the child absent from the list. With z 0, 0, 5, a
    // newly added child of z 0 goes to index 2.
    auto pos = std::upper_bound(children_.begin(), children_.end(), child,
                                [](const Node* a, const Node* b) {
                                    if (a->z_ != b->z_) return a->z_ < b->z_;
                                    return a->arrival_ < b->arrival_;
                                });
    children_.insert(pos, child);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::detachChild(size_t index, bool cleanup) {
    // The child's leave handler may remove it itself: it lives until the walk is done.
    Ref<Node> child(children_[index]);
    if (child->running_) child->onExit();
    // Without cleanup the child keeps its actions, update and listeners, ready to be added again;
    // a caller must hold it for that.
    if (cleanup) child->cleanup();
    // onExit may have edited the children: find the child again.
    auto it = std::find(children_.begin(), children_.end(), child.get());
    // Not found means a handler has already removed it, and the parent's hold went with it.
    if (it == children_.end()) return;
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Leave handlers may edit the children: walk a retained snapshot, then detach in one sweep
    // whatever of it is still ours (children added meanwhile stay).
    std::vector<Node*> snapshot = children_;
    for (Node* c : snapshot) c->retain();
    for (Node* c : snapshot) {
        if (c->parent_ != this) continue;
        if (c->running_) c->onExit();
        if (cleanup && c->parent_ == this) c->cleanup();
    }
    std::vector<Node*> detached;
    for (Node* c : snapshot)
        if (c->parent_ == this) {
            c->parent_ = nullptr;
            detached.push_back(c);
        }
    // Clearing parent_ marked the children to erase, so one pass removes them all.
    std::erase_if(children_, [](const Node* c) { return c->parent_ == nullptr; });
    for (Node* c : detached) c->release();
    for (Node* c : snapshot) c->release();
}

Node* Node::getChildByName(const std::string& name) const {
    // Looks at direct children only and gives the first match in z order.
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getRoot() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

// --- properties ------------------------------------------------------------------------------

void Node::setPosition(const Vec2& p) {
    position_ = p;
}
void Node::setAnchorPoint(const Vec2& a) {
    anchor_ = a;
}
void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
}
void Node::setContentSize(const Size& s) {
    contentSize_ = s;
}

void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
}

void Node::setLocalZOrder(int z) {
    if (z == z_) return;
    z_ = z;
    if (parent_) resortInParent();
}

void Node::resortInParent() {
    auto& siblings = parent_->children_;
    // z_ has changed already, so the list may be out of order until this erase; find does not
    // depend on order, but insertChild does. arrival_ stays, so a node returning to its old z
    // regains its place among equals.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_->insertChild(this, z_);
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, 255);
}

// --- geometry --------------------------------------------------------------------------------

Transform Node::nodeToParentTransform() const {
    // translate(position) · rotate(clockwise) · scale · translate(-anchor × size)
    const double rad = -static_cast<double>(rotation_) * std::numbers::pi / 180.0;
    // The angle is negated because rotation_ is clockwise: 90 degrees gives cs 0 and sn -1,
    // turning (1, 0) into (0, -1).
    const float cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
    Vec2 anchorPts = ignoreAnchor_
                         ? Vec2()
                         : Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
    Transform t;
    t.a = cs * scaleX_;
    t.b = sn * scaleX_;
    t.c = -sn * scaleY_;
    t.d = cs * scaleY_;
    // Puts the anchor point on position_: size 100 x 50, anchor 0.5, scale 2 and position (200,
    // 100) without rotation give tx 200 - 2 * 50 = 100 and ty 100 - 2 * 25 = 50.
    t.tx = position_.x - (t.a * anchorPts.x + t.c * anchorPts.y);
    t.ty = position_.y - (t.b * anchorPts.x + t.d * anchorPts.y);
    return t;
}

Transform Node::nodeToWorldTransform() const {
    Transform t = nodeToParentTransform();
    // Parents multiply from the left, so the node's own transform applies first and the root's
    // last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& p) const {
    return nodeToWorldTransform().inverse().apply(p);
}

namespace {
Rect hull(const Transform& t, const Size& s) {
    // Rotation can make any corner the extreme one: a 10 x 4 node turned by 90 degrees about its
    // lower left corner at the origin gives (0, -10, 4, 10).
    Vec2 pts[4] = {t.apply({0, 0}), t.apply({s.width, 0}), t.apply({0, s.height}),
                   t.apply({s.width, s.height})};
    float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (const Vec2& p : pts) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}
}  // namespace

Rect Node::getBoundingBox() const {
    return hull(nodeToParentTransform(), contentSize_);
}
Rect Node::getWorldBoundingBox() const {
    return hull(nodeToWorldTransform(), contentSize_);
}

// --- life cycle ------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the walk, so a child that a handler adds meanwhile is entered by addChild; the
    // running_ test below keeps one removed and added again from entering twice.
    running_ = true;
    std::vector<Node*> snapshot = children_;
    for (Node* c : snapshot) c->retain();
    for (Node* c : snapshot)
        if (c->parent_ == this && !c->running_) c->onEnter();
    for (Node* c : snapshot) c->release();
}

void Node::onExit() {
    // Cleared first, so a child added here by a leave handler is not entered.
    running_ = false;
    // Leave handlers may remove children: walk a retained snapshot.
    std::vector<Node*> snapshot = children_;
    for (Node* c : snapshot) c->retain();
    for (Node* c : snapshot)
        if (c->running_) c->onExit();
    for (Node* c : snapshot) c->release();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleUpdate();
    removeListeners();
    std::vector<Node*> snapshot = children_;
    for (Node* c : snapshot) c->retain();
    for (Node* c : snapshot) c->cleanup();
    for (Node* c : snapshot) c->release();
}

void Node::scheduleUpdate() {
    // The flag keeps the node in the scheduler's list at most once; a second entry would update it
    // twice a frame.
    if (updateScheduled_) return;
    updateScheduled_ = true;
    Director::getInstance()->scheduler().schedule(this);
}

void Node::unscheduleUpdate() {
    if (!updateScheduled_) return;
    updateScheduled_ = false;
    Director::getInstance()->scheduler().unschedule(this);
}

void Node::pause() {
    paused_ = true;
    // A node without actions is not marked frozen: its updates stop, but the flag stays off for
    // actions started later.
    if (!actions_.empty()) actionsFrozen_ = true;
}

void Node::resume() {
    paused_ = false;
    actionsFrozen_ = false;
}

// --- actions ---------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // An action runs on one node at a time: run here, it stops on the node it ran on.
    Node* previous = ActionManager::runningTarget(action);
    if (previous && previous != this) previous->stopAction(action);
    action->bindTarget(this);
    Director::getInstance()->actionManager().add(action, this);
    // Running the same action again on this node must not list it twice.
    if (std::find(actions_.begin(), actions_.end(), action) == actions_.end())
        actions_.push_back(action);
    return action;
}

void Node::stopAllActions() {
    // The stop methods leave actions_ alone and only ask the action manager; forgetAction is what
    // drops entries.
    if (!actions_.empty()) Director::getInstance()->actionManager().removeAllFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (action && std::find(actions_.begin(), actions_.end(), action) != actions_.end())
        Director::getInstance()->actionManager().remove(action);
}

void Node::stopActionByTag(int tag) {
    if (Action* a = getActionByTag(tag)) stopAction(a);
}

Action* Node::getActionByTag(int tag) const {
    for (Action* a : actions_)
        if (a->getTag() == tag) return a;
    return nullptr;
}

void Node::forgetAction(Action* action) {
    auto it = std::find(actions_.begin(), actions_.end(), action);
    if (it != actions_.end()) actions_.erase(it);
    // The freeze lives with the action list: once it empties, later actions run.
    if (actions_.empty()) actionsFrozen_ = false;
}

// --- input -----------------------------------------------------------------------------------

void Node::addTouchListener(TouchListener* listener) {
    listener->retain();
    listener->owner_ = this;
    // Order matters: dispatch asks a node's latest touch listener first.
    touchListeners_.push_back(listener);
}

void Node::addKeyListener(KeyListener* listener) {
    listener->retain();
    listener->owner_ = this;
    keyListeners_.push_back(listener);
}

void Node::removeListeners() {
    EventDispatcher& events = Director::getInstance()->eventDispatcher();
    for (TouchListener* l : touchListeners_) {
        // The dispatcher may still hold this listener for the event in progress; a null owner
        // makes it skip the call.
        l->owner_ = nullptr;
        events.forget(l);
        l->release();
    }
    touchListeners_.clear();
    for (KeyListener* l : keyListeners_) {
        l->owner_ = nullptr;
        l->release();
    }
    keyListeners_.clear();
}

}  // namespace eng

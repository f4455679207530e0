// A screen's layout as a table of node rows, built by one builder: each row makes the node its
// member's type asks for, names it after the member, places it at a design point with a design
// scale, gives it its start state (visible, opacity, enabled), wires a button to its handler and
// adds it to its parent at its z. Every screen declares its layout this way; the battle HUD and
// the loading scene's pages are tables of rows.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"

// The member a row fills, whose type says what the row builds: a picture, a label (file is its
// font), a bar over a picture, a menu button or a widget button (file is all its pictures), a
// black shade over the visible area, or the next picture of a list member.
template <class Owner>
using NodeSlot =
    std::variant<eng::Sprite * Owner::*, eng::Label * Owner::*, eng::ProgressBar * Owner::*,
                 eng::MenuItemImage * Owner::*, eng::Button * Owner::*, eng::ColorSprite * Owner::*,
                 std::vector<eng::Sprite*> Owner::*>;

// Where a row's node goes: the owner itself, or one of the owner's menus, layers or pictures,
// built by an earlier row or by the owner beforehand.
template <class Owner>
using NodeParent = std::variant<std::monostate, eng::Menu * Owner::*, eng::Layer * Owner::*,
                                eng::Sprite * Owner::*>;

template <class Owner>
struct NodeRow {
    NodeSlot<Owner> slot;
    // The member's name; the nodes of a list member are named "name[0]", "name[1]" ...
    const char* name;
    const char* file;
    const char* text = "";
    // Design offset from the visible centre, and design scale.
    eng::Vec2 at;
    eng::Vec2 scale{1, 1};
    NodeParent<Owner> parent = {};
    int z = 0;
    bool visible = true;
    int opacity = 255;
    // Start opacity from this member of the owner instead of opacity.
    float Owner::*opacityFrom = nullptr;
    // Buttons: enabled at the start; by default a button is enabled exactly when it is visible.
    std::optional<bool> enabled = std::nullopt;
    eng::Vec2 anchor{0.5f, 0.5f};
    // Bars: the side the bar grows from, and how full it starts.
    eng::Vec2 midpoint{0, 0};
    float percent = 0;
    // Buttons: called on a click (a menu button's release, a widget button's ended touch).
    void (Owner::*onClick)() = nullptr;
    // The row is built only when this says so of the owner; always when null.
    bool (*when)(const Owner&) = nullptr;
};

// Names a node, places it at design point `at` with design scale `scale`, and adds it to parent
// at z: what every row does with the node it made.
void placeNode(eng::Node* node, const std::string& name, eng::Vec2 at, eng::Vec2 scale,
               eng::Node* parent, int z);

namespace node_rows {

template <class Owner>
eng::Node* parentOf(Owner& owner, const NodeParent<Owner>& parent) {
    return std::visit(
        [&](auto member) -> eng::Node* {
            if constexpr (std::is_same_v<decltype(member), std::monostate>)
                return &owner;
            else
                return owner.*member;
        },
        parent);
}

template <class Owner, class T>
T* settle(Owner& owner, const NodeRow<Owner>& row, T* node, const std::string& name) {
    node->setAnchorPoint(row.anchor);
    node->setVisible(row.visible);
    node->setOpacity(row.opacityFrom ? static_cast<int>(owner.*row.opacityFrom) : row.opacity);
    placeNode(node, name, row.at, row.scale, parentOf(owner, row.parent), row.z);
    return node;
}

template <class Owner>
class Builder {
  public:
    Builder(Owner& owner, const NodeRow<Owner>& row) : owner_(owner), row_(row) {}

    void operator()(eng::Sprite* Owner::*member) {
        owner_.*member = settle(owner_, row_, eng::Sprite::create(row_.file), row_.name);
    }
    void operator()(eng::Label* Owner::*member) {
        owner_.*member =
            settle(owner_, row_, eng::Label::createWithBMFont(row_.file, row_.text), row_.name);
    }
    void operator()(eng::ProgressBar* Owner::*member) {
        eng::ProgressBar* bar = eng::ProgressBar::create(eng::Sprite::create(row_.file));
        bar->setType(eng::ProgressBar::Type::Bar);
        bar->setMidpoint(row_.midpoint);
        bar->setPercentage(row_.percent);
        owner_.*member = settle(owner_, row_, bar, row_.name);
    }
    void operator()(eng::MenuItemImage* Owner::*member) {
        eng::MenuItemImage* button = eng::MenuItemImage::create(row_.file, row_.file, row_.file);
        button->setEnabled(row_.enabled.value_or(row_.visible));
        if (row_.onClick)
            button->setCallback([&owner = owner_, f = row_.onClick] { (owner.*f)(); });
        owner_.*member = settle(owner_, row_, button, row_.name);
    }
    void operator()(eng::Button* Owner::*member) {
        eng::Button* button = eng::Button::create(row_.file, row_.file, row_.file);
        button->setEnabled(row_.enabled.value_or(row_.visible));
        if (row_.onClick)
            button->addTouchEventListener(
                [&owner = owner_, f = row_.onClick](eng::Widget*, eng::Widget::TouchEventType t) {
                    if (t == eng::Widget::TouchEventType::Ended) (owner.*f)();
                });
        owner_.*member = settle(owner_, row_, button, row_.name);
    }
    void operator()(eng::ColorSprite* Owner::*member) {
        const eng::Size visible = eng::Director::getInstance()->visibleSize();
        owner_.*member = settle(
            owner_, row_, eng::ColorSprite::create(eng::Color3B{0, 0, 0}, visible, row_.opacity),
            row_.name);
    }
    void operator()(std::vector<eng::Sprite*> Owner::*list) {
        std::vector<eng::Sprite*>& nodes = owner_.*list;
        const std::string name = eng::format("%s[%zu]", row_.name, nodes.size());
        nodes.push_back(settle(owner_, row_, eng::Sprite::create(row_.file), name));
    }

  private:
    Owner& owner_;
    const NodeRow<Owner>& row_;
};

}  // namespace node_rows

// Builds the rows in order; each row's node is stored in its member.
template <class Owner>
void buildNodeRows(Owner& owner, std::span<const NodeRow<Owner>> rows) {
    for (const NodeRow<Owner>& row : rows)
        if (!row.when || row.when(owner))
            std::visit(node_rows::Builder<Owner>(owner, row), row.slot);
}

// The node a built row stored (a list member's last one), or null when the row was not built.
template <class Owner>
eng::Node* nodeOf(const Owner& owner, const NodeRow<Owner>& row) {
    return std::visit(
        [&](auto member) -> eng::Node* {
            if constexpr (std::is_same_v<decltype(member), std::vector<eng::Sprite*> Owner::*>)
                return (owner.*member).empty() ? nullptr : (owner.*member).back();
            else
                return owner.*member;
        },
        row.slot);
}

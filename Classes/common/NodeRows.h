// A screen's layout as a table of node rows, built by one builder: each row makes the node its
// member's type asks for, names it after the member, places it at a design point with a design
// scale, gives it its start state (visible, opacity, enabled), wires a button to its handler and
// adds it to its parent at its z. Every screen declares its layout this way; the battle HUD and
// the loading scene's pages are tables of rows.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <type_traits>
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
#include "engine/ui/Layout.h"
#include "engine/ui/Menu.h"

// The member a row fills, whose type says what the row builds: a picture, a label (file is its
// font), a bar over a picture, a menu button or a widget button (file is its picture, unless the
// row names its pressed or disabled one), a black shade over the visible area, a menu at the
// scene origin (its items' design points then need no other conversion), or the next picture,
// label, bar, menu button or widget button of a list member.
template <class Owner>
using NodeSlot =
    std::variant<eng::Sprite * Owner::*, eng::Label * Owner::*, eng::ProgressBar * Owner::*,
                 eng::MenuItemImage * Owner::*, eng::Button * Owner::*, eng::ColorSprite * Owner::*,
                 eng::Menu * Owner::*, std::vector<eng::Sprite*> Owner::*,
                 std::vector<eng::Label*> Owner::*, std::vector<eng::MenuItemImage*> Owner::*,
                 std::vector<eng::ProgressBar*> Owner::*, std::vector<eng::Button*> Owner::*>;

// Where a row's node goes: the screen (the owner itself, or the screen a part that is no node
// itself builds on), or one of the owner's menus, layers, pictures, plain nodes or layouts, built
// by an earlier row or by the owner beforehand. A layout's rows stand at design offsets from the
// layout's own centre (the pages of a page view).
template <class Owner>
using NodeParent =
    std::variant<std::monostate, eng::Menu * Owner::*, eng::Layer * Owner::*,
                 eng::Sprite * Owner::*, eng::Node * Owner::*, eng::Layout * Owner::*>;

template <class Owner>
struct NodeRow {
    NodeSlot<Owner> slot;
    // The member's name; the nodes of a list member are named "name[0]", "name[1]" ...
    const char* name;
    const char* file;
    // Buttons: the pressed and the disabled picture, when they are not `file`.
    const char* pressed = nullptr;
    const char* disabled = nullptr;
    const char* text = "";
    // Design offset from the visible centre (from a layout parent's centre), and design scale.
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
    // Bars: the side the bar grows from, how much each axis follows the percentage, and how full
    // it starts.
    eng::Vec2 midpoint{0, 0};
    eng::Vec2 rate{1, 0};
    float percent = 0;
    // Buttons: called on a click (a menu button's release, a widget button's ended touch).
    void (Owner::*onClick)() = nullptr;
    // The row is built only when this says so of the owner; always when null.
    bool (*when)(const Owner&) = nullptr;
    // Turned clockwise by this many degrees.
    float rotation = 0;
};

// A node hidden until its owner shows it.
template <class Owner>
constexpr NodeRow<Owner> hiddenNode(NodeSlot<Owner> slot, const char* name, const char* file,
                                    const char* text, eng::Vec2 at, eng::Vec2 scale,
                                    NodeParent<Owner> parent, int z, int opacity = 255,
                                    eng::Vec2 anchor = {0.5f, 0.5f}) {
    return {.slot = slot,
            .name = name,
            .file = file,
            .text = text,
            .at = at,
            .scale = scale,
            .parent = parent,
            .z = z,
            .visible = false,
            .opacity = opacity,
            .anchor = anchor};
}

// A button in one of the owner's menus, hidden and off until the owner offers it.
template <class Owner>
constexpr NodeRow<Owner> hiddenButton(NodeSlot<Owner> slot, const char* name, const char* file,
                                      eng::Vec2 at, eng::Vec2 scale, eng::Menu* Owner::*menu,
                                      void (Owner::*onClick)()) {
    return {.slot = slot,
            .name = name,
            .file = file,
            .at = at,
            .scale = scale,
            .parent = menu,
            .visible = false,
            .onClick = onClick};
}

// A button offered or withdrawn: shown and enabled together, or hidden and off, as a button
// row starts by default.
inline void showAndEnable(eng::MenuItemImage* button, bool on) {
    button->setVisible(on);
    button->setEnabled(on);
}

// Names a node, places it at design point `at` with design scale `scale`, and adds it to parent
// at z: what every row does with the node it made.
void placeNode(eng::Node* node, const std::string& name, eng::Vec2 at, eng::Vec2 scale,
               eng::Node* parent, int z);
// The same under a layout, with `at` a design offset from the layout's centre.
void placeNodeInLayout(eng::Node* node, const std::string& name, eng::Vec2 at, eng::Vec2 scale,
                       eng::Layout* parent, int z);

namespace node_rows {

template <class Owner>
eng::Node* parentOf(Owner& owner, const NodeParent<Owner>& parent, eng::Node* screen) {
    return std::visit(
        [&](auto member) -> eng::Node* {
            if constexpr (std::is_same_v<decltype(member), std::monostate>)
                return screen;
            else
                return owner.*member;
        },
        parent);
}

template <class Owner, class T>
T* settle(Owner& owner, const NodeRow<Owner>& row, T* node, const std::string& name,
          eng::Node* screen) {
    node->setAnchorPoint(row.anchor);
    node->setVisible(row.visible);
    node->setOpacity(row.opacityFrom ? static_cast<int>(owner.*row.opacityFrom) : row.opacity);
    if (row.rotation != 0) node->setRotation(row.rotation);
    if (auto* layout = std::get_if<eng::Layout * Owner::*>(&row.parent))
        placeNodeInLayout(node, name, row.at, row.scale, owner.*(*layout), row.z);
    else
        placeNode(node, name, row.at, row.scale, parentOf(owner, row.parent, screen), row.z);
    return node;
}

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T*>> : std::true_type {};

template <class Owner>
class Builder {
  public:
    Builder(Owner& owner, const NodeRow<Owner>& row, eng::Node* screen)
        : owner_(owner), row_(row), screen_(screen) {}

    template <class T>
    void operator()(T* Owner::*member) {
        owner_.*member = make<T>(row_.name);
    }
    template <class T>
    void operator()(std::vector<T*> Owner::*list) {
        std::vector<T*>& nodes = owner_.*list;
        nodes.push_back(make<T>(eng::format("%s[%zu]", row_.name, nodes.size())));
    }

  private:
    template <class T>
    T* make(const std::string& name) {
        if constexpr (std::is_same_v<T, eng::Menu>) {
            eng::Menu* menu = eng::Menu::create();
            menu->setName(name);
            menu->setPosition(0, 0);
            menu->setVisible(row_.visible);
            parentOf(owner_, row_.parent, screen_)->addChild(menu, row_.z);
            return menu;
        } else {
            return settle(owner_, row_, node<T>(), name, screen_);
        }
    }

    template <class T>
    T* node() {
        if constexpr (std::is_same_v<T, eng::Sprite>) {
            return eng::Sprite::create(row_.file);
        } else if constexpr (std::is_same_v<T, eng::Label>) {
            return eng::Label::createWithBMFont(row_.file, row_.text);
        } else if constexpr (std::is_same_v<T, eng::ProgressBar>) {
            eng::ProgressBar* bar = eng::ProgressBar::create(eng::Sprite::create(row_.file));
            bar->setType(eng::ProgressBar::Type::Bar);
            bar->setMidpoint(row_.midpoint);
            bar->setBarChangeRate(row_.rate);
            bar->setPercentage(row_.percent);
            return bar;
        } else if constexpr (std::is_same_v<T, eng::MenuItemImage>) {
            eng::MenuItemImage* button =
                eng::MenuItemImage::create(row_.file, pressedPicture(), disabledPicture());
            button->setEnabled(row_.enabled.value_or(row_.visible));
            if (row_.onClick)
                button->setCallback([&owner = owner_, f = row_.onClick] { (owner.*f)(); });
            return button;
        } else if constexpr (std::is_same_v<T, eng::Button>) {
            eng::Button* button =
                eng::Button::create(row_.file, pressedPicture(), disabledPicture());
            button->setEnabled(row_.enabled.value_or(row_.visible));
            if (row_.onClick)
                button->addTouchEventListener([&owner = owner_, f = row_.onClick](
                                                  eng::Widget*, eng::Widget::TouchEventType t) {
                    if (t == eng::Widget::TouchEventType::Ended) (owner.*f)();
                });
            return button;
        } else {
            static_assert(std::is_same_v<T, eng::ColorSprite>);
            const eng::Size visible = eng::Director::getInstance()->visibleSize();
            return eng::ColorSprite::create(eng::Color3B{0, 0, 0}, visible, row_.opacity);
        }
    }

    const char* pressedPicture() const { return row_.pressed ? row_.pressed : row_.file; }
    const char* disabledPicture() const { return row_.disabled ? row_.disabled : row_.file; }

    Owner& owner_;
    const NodeRow<Owner>& row_;
    eng::Node* screen_;
};

// Rows without a parent go to `screen`, which is null for an owner that names a parent on every
// row.
template <class Owner>
void build(Owner& owner, std::span<const NodeRow<Owner>> rows, eng::Node* screen) {
    for (const NodeRow<Owner>& row : rows)
        if (!row.when || row.when(owner)) std::visit(Builder<Owner>(owner, row, screen), row.slot);
}

}  // namespace node_rows

// Builds the rows in order; each row's node is stored in its member. A part of a screen that
// is no node itself builds its rows onto that screen: rows without a parent go to `screen`.
template <class Owner>
void buildNodeRows(Owner& owner, std::span<const NodeRow<Owner>> rows, eng::Node& screen) {
    node_rows::build(owner, rows, &screen);
}

// An owner that is not a node itself names a parent on every row.
template <class Owner>
void buildNodeRows(Owner& owner, std::span<const NodeRow<Owner>> rows) {
    if constexpr (std::is_base_of_v<eng::Node, Owner>)
        buildNodeRows(owner, rows, static_cast<eng::Node&>(owner));
    else
        node_rows::build(owner, rows, nullptr);
}

// The node a built row stored (a list member's last one), or null when the row was not built.
template <class Owner>
eng::Node* nodeOf(const Owner& owner, const NodeRow<Owner>& row) {
    return std::visit(
        [&](auto member) -> eng::Node* {
            using Value = std::remove_cvref_t<decltype(owner.*member)>;
            if constexpr (node_rows::IsList<Value>::value)
                return (owner.*member).empty() ? nullptr : (owner.*member).back();
            else
                return owner.*member;
        },
        row.slot);
}

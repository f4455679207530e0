// The building blocks that the fighter's scripted combos and energy skills share, and the player
// that turns one side of a combo, a table of timed steps, into one sequence on the fighter or
// its model. Only the fighter's own combo, wave and mini-ball sources use it.
#pragma once

#include <span>
#include <variant>

#include "NhanVat/NhanVat.h"

class Choreography {
  public:
    // --- attacker steps ---------------------------------------------------------------------
    // A punch or a kick, drawn with even odds.
    struct Blow {
        const char* kick;
        const char* punch;
    };
    // The running node fades out while the teleport flash comes on.
    struct Vanish {
        double fade;
        double flash;
    };
    enum class From { Target, Self };
    // A jump d ahead of the target's starting x or of the fighter's own x, stopping on the side
    // bound it faces outside the wide modes, then a turn to face back; the running node fades in.
    struct Teleport {
        From from;
        float d;
        double hold = 0.1;    // the flash stays this long before fading out
        float rightTest = 0;  // the right-hand bound test's distance when it differs from d
        float onBound = 0;    // the jump when the fighter already stands on a bound, if not d
    };
    // A glide ahead, or to d beyond the target's starting x.
    struct Dash {
        float d;
        double t;
        bool pastTarget = false;
    };
    // The flash of the last teleport fades out, with no jump.
    struct FlashOut {};
    // The special combo's energy ball, pulsed at the fighter and thrown ahead.
    struct EnergyBall {};
    // Back to idle.
    struct End {};

    // --- defender steps ---------------------------------------------------------------------
    struct Nudge {
        float k;  // moved back at once, with no bound
    };
    struct PushBack {
        float d;  // glided back, stopping on the bound behind outside the wide modes
        double t;
    };
    struct Glide {
        float d;  // glided back with no bound
        double t;
    };
    using Move = std::variant<std::monostate, Nudge, PushBack, Glide>;
    // The defender turns round to face an attacker that has jumped behind it.
    struct Turn {};
    // A blow taken: pose, impact flash, turn, damage, move and sound.
    struct Hit {
        const char* pose;  // null keeps the pose playing
        bool turn;
        Move move;
    };
    enum class TurnAt { Never, BeforeDamage, AfterDamage };
    // The blow that knocks the defender down: flying in a wide mode it lands, else it is thrown.
    struct Finisher {
        TurnAt turn;
        double t;
        float back;        // thrown this far outside the wide modes
        bool bounded;      // ... stopping on the bound behind
        float wideBack;    // thrown this far standing in a wide mode
        float landBack;    // and this far as it lands from the air
        int multiple = 1;  // of the damage of a blow
        bool impact = true;
        bool deathCry = false;  // the cry and an explosion instead of the blow's sound
    };
    // The wave-hit explosion on the defender.
    struct Explosion {};
    // Lying down, or dying when no HP is left.
    struct Down {
        bool clearExplosion = false;
    };

    using Step = std::variant<Blow, Vanish, Teleport, Dash, FlashOut, EnergyBall, End, Turn, Hit,
                              Finisher, Explosion, Down>;
    struct Timed {
        double at;  // seconds from the start; steps at one time run together, in table order
        Step step;
    };
    // One side of a combo: its steps and the node its sequence runs on.
    struct Script {
        bool onModel;
        bool hitNumbers;  // each blow taken pops its damage
        std::span<const Timed> steps;
    };

    // Starts the side's sequence; arg is the target's starting x for an attacker, the damage of
    // a blow for a defender.
    static void play(NhanVat& fighter, const Script& script, float arg);

    // --- energy-skill blocks ----------------------------------------------------------------
    // The aura shown and looping over the fighter, the sparks stopped and hidden.
    static void raiseAura(NhanVat& fighter);
    // The pose of a ball thrown from the hands, by the beam pose selector.
    static const char* ballPose(const NhanVat& fighter);
    // The ball's eight pulses before it leaves.
    static eng::Action* ballPulse();
    // The mirrored scale of a ball thrown to the left.
    static eng::Vec2 ballMirrored();

  private:
    struct Context {
        NhanVat* fighter;
        float arg;
        bool hitNumbers;
    };
    // The step as an action and the time it holds the sequence.
    static std::pair<eng::Action*, eng::Micros> build(const Context& c, const Step& step);
    static void teleport(NhanVat& f, const Teleport& t, float targetX);
    static void dash(NhanVat& f, const Dash& d, float targetX);
    static void energyBall(NhanVat& f);
    static void move(NhanVat& f, const Move& m);
    static void pushBack(NhanVat& f, float d, double t);
    static void hit(NhanVat& f, const Hit& h, float damage, bool number);
    static void finisher(NhanVat& f, const Finisher& k, float damage, bool number);
    static void down(NhanVat& f, const Down& d);
    static void showNumber(NhanVat& f, float damage);
};

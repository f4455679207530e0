// Anchors the game library so that it always has one translation unit of its own.
namespace zq_game_library {}

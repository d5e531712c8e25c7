#pragma once

#include "game/framework/config/game_types.h"

namespace zestivo {

// clang-format off
#define GROUP(G, first)                                                                            \
  G##a = first, G##b, G##c, G##d, G##e, G##f, G##g, G##h, G##i, G##j, G##k, G##l, G##m, G##n, G##o, \
  G##p, G##q, G##r, G##s, G##t, G##u, G##v, G##w, G##x, G##y, G##z

/// A level's name is its group's letters and a variant letter; its value is 100 * group + variant.
enum class LevelIDs {
  GROUP(A, 0),    GROUP(B, 100),   GROUP(C, 200),   GROUP(D, 300),   GROUP(E, 400),
  GROUP(F, 500),  GROUP(G, 600),   GROUP(H, 700),   GROUP(I, 800),   GROUP(J, 900),
  GROUP(K, 1000), GROUP(L, 1100),  GROUP(M, 1200),  GROUP(N, 1300),  GROUP(O, 1400),
  GROUP(P, 1500), GROUP(Q, 1600),  GROUP(R, 1700),  GROUP(S, 1800),  GROUP(T, 1900),
  GROUP(U, 2000), GROUP(V, 2100),  GROUP(W, 2200),  GROUP(X, 2300),  GROUP(Y, 2400),
  GROUP(Z, 2500), GROUP(AA, 2600), GROUP(AB, 2700), GROUP(AC, 2800), GROUP(AD, 2900),
};

#undef GROUP
// clang-format on

/// Variant 0 is the letter a. Throws `std::out_of_range` beyond z.
LevelIDs LevelIdOf(MiniGameTypes type, int variant);
/// The level's tag in analytics, such as "AAa".
std::string NameOf(LevelIDs id);
/// The group's letters, such as "AA". They key the descriptions and the feature lists of `GameConfig`.
std::string GameTypeOf(LevelIDs id);
std::optional<LevelIDs> ParseLevelId(std::string_view name);

}  // namespace zestivo

# shellcheck shell=bash disable=SC2034
# The Debian 12 packages that the project needs.

GAME_PACKAGES=(
  g++ cmake ninja-build pkgconf
  libsdl2-dev libsdl2-image-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libfreetype-dev fonts-quicksand fonts-wqy-microhei
  libbullet-dev libbox2d-dev libpolyclipping-dev libglm-dev libmeshoptimizer-dev
  libcli11-dev libfmt-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev ca-certificates xdg-utils
)

TEST_PACKAGES=(libgtest-dev libgmock-dev xvfb xdotool)

CI_PACKAGES=(clang-format)

# The peer game whose demo the benchmark times a frame against.
BENCHMARK_PACKAGES=(neverball xvfb)

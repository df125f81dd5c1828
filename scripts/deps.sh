# Package lists shared by ./run and ./test.
# Build: compiler, CMake, Ninja and the libraries the platform draws and shows with.
BUILD_PACKAGES=(g++ cmake ninja-build pkg-config libsdl2-dev libcairo2-dev libfontconfig-dev
                libfreetype-dev fonts-liberation libarchive-dev)
# Tests: sanitizer-capable clang with libFuzzer, GoogleTest, Google Benchmark, the X tools of the
# end-to-end tests, the real archivers that make the archive fixtures and the tools of the
# package test (cpack -G DEB, dpkg-shlibdeps, desktop-file-validate), and CUPS with the cups-pdf
# backend for the printing test that runs a private print server.
TEST_PACKAGES=(clang libclang-rt-14-dev googletest libgtest-dev libgmock-dev libbenchmark-dev
               xvfb xdotool xclip zip unzip arj arc jlha-utils unar libarchive-tools p7zip-full
               genisoimage gcab cpio poppler-utils desktop-file-utils dpkg-dev file cups cups-client
               printer-driver-cups-pdf bfs fd-find)

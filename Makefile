# The two commands of the README, typed as `scripts/make run` and `scripts/make
# test` so that a machine without make gets it first. `make run` builds the game
# and starts it in its data folder, as the desktop menu does; `make test` builds
# and runs every test, once plainly (then the end-to-end scenarios on a private
# display) and once under AddressSanitizer and UndefinedBehaviorSanitizer.
# `make package` builds the Debian package.

BUILD     ?= build
SAN_BUILD ?= build-sanitize
PKG_BUILD ?= build-package
JOBS      ?= $(shell nproc)

.PHONY: run test deps build package

deps:
	@scripts/ensure-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: deps
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "Ternio needs a graphical display, and none is set (DISPLAY and WAYLAND_DISPLAY are empty)."; \
	  echo "To play on a virtual display: apt-get install -y xvfb && xvfb-run -a scripts/make run"; \
	  exit 1; \
	fi
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target Ternio
	$(BUILD)/start-in-data-folder

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	tests/e2e/run.sh $(BUILD)/Ternio
	cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTERNIO_SANITIZE=ON
	cmake --build $(SAN_BUILD) -j $(JOBS)
	ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS)

# A build of its own, for the paths of an installed system.
package: deps
	cmake -S . -B $(PKG_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(PKG_BUILD) -j $(JOBS) --target Ternio ternio_desktop_files
	cd $(PKG_BUILD) && cpack
	@ls $(PKG_BUILD)/ternio_*.deb

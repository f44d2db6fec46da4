# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

# The two commands of the README, typed as `scripts/make run` and `scripts/make
# test` so that a machine without make gets it first. `make run` builds the game
# and starts it in its data folder, as the desktop menu does; `make test` builds
# and runs every test (first that every file says whose it is, and that
# debian/copyright agrees), once plainly (then the end-to-end scenarios on a private
# display) and once under AddressSanitizer and UndefinedBehaviorSanitizer, and
# last builds the Debian package as a build daemon does, whose unit tests then
# run once more without root and without a home, so that lintian and
# hardening-check look at it. Tests that repeat a trial of chance run a few
# rounds; TERNIO_MANY_ROUNDS=1 in the environment asks for many, as CI does.
# `make package` builds the Debian packages from debian/, and `make autopkgtest`
# runs the end-to-end scenarios against the package installed on this machine.
# `make fresh RELEASE=trixie` runs `make test` on a fresh, minimal Debian system
# of that release, made for the run and removed after it (as root).

BUILD     ?= build
SAN_BUILD ?= build-sanitize
PKG_BUILD ?= build-package
JOBS      ?= $(shell nproc)
RELEASE   ?= trixie

WIN_BUILD ?= build-windows

.PHONY: run test deps build package autopkgtest fresh windows windows-test

# Everything the test command needs.
deps:
	@scripts/ensure-deps.sh

# Building needs what builds the game and its unit tests (debian/control's
# Build-Depends), not the end-to-end, packaging and Windows tools.
build:
	@scripts/ensure-deps.sh build essential
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
	cmake --build $(BUILD) -j $(JOBS)

# Playing needs what builds the game, not the test and packaging tools.
run:
	@scripts/ensure-deps.sh build essential
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "Ternio needs a graphical display, and none is set (DISPLAY and WAYLAND_DISPLAY are empty)."; \
	  echo "To play on a virtual display: apt-get install -y xvfb && xvfb-run -a scripts/make run"; \
	  exit 1; \
	fi
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
	cmake --build $(BUILD) -j $(JOBS) --target Ternio
	$(BUILD)/start-in-data-folder

test: build
	@scripts/ensure-deps.sh
	reuse lint
	packaging/check-copyright.py .
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	tests/e2e/run.sh $(BUILD)/ternio
	cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTERNIO_SANITIZE=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
	cmake --build $(SAN_BUILD) -j $(JOBS)
	ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS)
	JOBS=$(JOBS) packaging/build-package.sh $(PKG_BUILD)

# Debian's own build, in a copy of the checkout under $(PKG_BUILD)/.
package:
	@scripts/ensure-deps.sh build essential package
	JOBS=$(JOBS) packaging/build-package.sh $(PKG_BUILD)

# The package's tests (debian/tests) against the packages `make package` wrote,
# installed on this machine; installing takes root.
autopkgtest:
	@scripts/ensure-deps.sh autopkgtest
	@ls $(PKG_BUILD)/ternio_*.dsc $(PKG_BUILD)/ternio_*.deb >/dev/null || \
	  { echo "No package in $(PKG_BUILD)/: run scripts/make package first."; exit 1; }
	rm -rf $(PKG_BUILD)/autopkgtest
	$$([ $$(id -u) -eq 0 ] || echo sudo) autopkgtest --output-dir $(PKG_BUILD)/autopkgtest \
	  $(PKG_BUILD)/ternio_*.dsc $(PKG_BUILD)/ternio_*.deb -- null

# Ternio for Windows, cross-built against a Qt built once from this Debian
# release's own source into ~/.cache/ternio-windows (about 40 minutes on two
# cores, the first time): the installer and the zip in $(WIN_BUILD)/.
windows:
	@scripts/ensure-deps.sh build essential windows
	JOBS=$(JOBS) packaging/windows/build.sh $(WIN_BUILD)

# The same build with its tests, run under Wine on a virtual display of their
# own: the unit suite, games played with real clicks, and the installer.
windows-test:
	@scripts/ensure-deps.sh build essential windows wine
	TESTS=ON JOBS=$(JOBS) packaging/windows/build.sh $(WIN_BUILD)
	tests/windows/run.sh $(WIN_BUILD)

# What a missing install step would break on a new machine, found on one:
# the commands in a clean clone of HEAD, in a system nobody prepared.
fresh:
	scripts/fresh-machine.sh $(RELEASE) $(if $(COMMAND),$(COMMAND),scripts/make test)

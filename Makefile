BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc)
# The boards the program offers: a ;-list of board ids, or all. Empty keeps
# what build/ was configured with (the Gallowyn alone at first).
BOARDS ?=
# make fuzz: seconds per fuzz target.
FUZZ_SECONDS ?= 60
# make fuzz-ci: inputs per target, and a cap on the seconds should the
# machine be slow.
FUZZ_CI_SETTINGS_RUNS ?= 3000
FUZZ_CI_NAMES_RUNS ?= 6000
FUZZ_CI_RECOVERY_RUNS ?= 10000
FUZZ_CI_MAX_SECONDS ?= 100

# Any sanitizer report ends the program; LeakSanitizer suppressions name
# third-party libraries only.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_string_checks=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/support/lsan-suppressions.txt

# Warnings fail the normal build (build/) of `make test`, and of every
# target when CI=true; WERROR=ON or OFF on the command line decides for any
# target. The sanitizer and fuzz builds keep warnings as warnings.
WERROR ?= $(if $(filter true,$(CI)),ON,OFF)
test: WERROR = ON

# The normal build keeps line tables only: backtraces and a debugger's line
# numbers without the compile time of full debug information.
RELEASE_FLAGS = -O2 -g1 -DNDEBUG
# The sanitizer build checks our code, not the optimiser: unoptimised (a
# third of the compile time), with line tables for the reports. Tests that
# only run outside tools over resources and pictures are left to the normal
# run, where they do the same.
SANITIZE_FLAGS = -O0 -g1 -DNDEBUG
# The fuzz targets run unoptimised code slower, so they keep -O1.
FUZZ_FLAGS = -O1 -g1 -DNDEBUG
SANITIZE_SKIP = ^(verilog_|pictures_up_to_date$$|fuzz_names_lint$$|format_check$$)
# The suites that drive quorrel-gen as an outside process scores of times
# (two Generates at once, a Malvoro commit held or killed at each step) are
# left to the normal run too: the commit code they reach runs in-process
# under the sanitizers in test_platform, in a fraction of the time. CMake
# gets them too: a program's run that sets its own filter leaves them out.
SANITIZE_GTEST_EXCLUDE = TwoGenerates.*:MalvoroCommit.*

.PHONY: deps configure build run test format clean test-sanitize fuzz-build fuzz fuzz-settings fuzz-names fuzz-recovery fuzz-ci bench profile profile-guard

deps:
	bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$(RELEASE_FLAGS)" \
		-DQUORREL_WERROR=$(WERROR) $(if $(BOARDS),-DQUORREL_ENABLED_BOARDS="$(BOARDS)")

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/quorrel

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer:
# every panel runs headless on the forms layer there; the thin Qt front end
# and its screenshot tests are left to the normal run.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORREL_SANITIZE=ON \
		-DQUORREL_WITH_QT=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$(SANITIZE_FLAGS)" \
		-DQUORREL_GTEST_EXCLUDE='$(SANITIZE_GTEST_EXCLUDE)'
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZER_ENV) GTEST_FILTER='-$(SANITIZE_GTEST_EXCLUDE)' \
		ctest --output-on-failure -j $(JOBS) -E '$(SANITIZE_SKIP)'

# The libFuzzer targets, with clang, without the Qt front end.
fuzz-build: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DQUORREL_WITH_QT=OFF -DQUORREL_FUZZ=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$(FUZZ_FLAGS)"
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_settings fuzz_names fuzz_recovery quorrel-gen

# Each target runs for FUZZ_SECONDS (make -j3 fuzz runs them all at once). New
# inputs go to $(FUZZ_BUILD)/corpus/, findings to $(FUZZ_BUILD)/findings/.
# The accepted names of the run's corpus are then linted.
FUZZ_LIMIT_settings ?= -max_total_time=$(FUZZ_SECONDS)
FUZZ_LIMIT_names ?= -max_total_time=$(FUZZ_SECONDS)
FUZZ_LIMIT_recovery ?= -max_total_time=$(FUZZ_SECONDS)
fuzz: fuzz-settings fuzz-names fuzz-recovery

fuzz-settings: fuzz-build
	$(call run_fuzzer,settings)

fuzz-names: fuzz-build
	$(call run_fuzzer,names,-max_len=600)
	$(call lint_accepted_names)

# A journal and the folder's state around it: a few hundred bytes do.
fuzz-recovery: fuzz-build
	$(call run_fuzzer,recovery,-max_len=1024)

# CI: a bounded number of inputs per target, two at a time.
fuzz-ci: fuzz-build
	$(MAKE) -j2 fuzz-settings fuzz-names fuzz-recovery \
		FUZZ_LIMIT_settings="-runs=$(FUZZ_CI_SETTINGS_RUNS) -max_total_time=$(FUZZ_CI_MAX_SECONDS)" \
		FUZZ_LIMIT_names="-runs=$(FUZZ_CI_NAMES_RUNS) -max_total_time=$(FUZZ_CI_MAX_SECONDS)" \
		FUZZ_LIMIT_recovery="-runs=$(FUZZ_CI_RECOVERY_RUNS) -max_total_time=$(FUZZ_CI_MAX_SECONDS)"

# $(1): settings, names or recovery; $(2): more libFuzzer options.
define run_fuzzer
	mkdir -p $(FUZZ_BUILD)/corpus/$(1) $(FUZZ_BUILD)/findings
	$(SANITIZER_ENV) $(FUZZ_BUILD)/bin/fuzz_$(1) $(FUZZ_LIMIT_$(1)) $(2) -print_final_stats=1 \
		-artifact_prefix=$(FUZZ_BUILD)/findings/ $(FUZZ_BUILD)/corpus/$(1) tests/fuzz/corpus/$(1)
endef

define lint_accepted_names
	rm -rf $(FUZZ_BUILD)/names-accepted
	QUORREL_FUZZ_ACCEPTED=$(CURDIR)/$(FUZZ_BUILD)/names-accepted $(SANITIZER_ENV) $(FUZZ_BUILD)/bin/fuzz_names -runs=0 \
		$(FUZZ_BUILD)/corpus/names tests/fuzz/corpus/names
	bash tests/fuzz/lint-accepted-names.sh $(FUZZ_BUILD)/bin/quorrel-gen $(FUZZ_BUILD)/names-accepted
endef

# The generation benchmark: two lines per board (Generate in memory and on
# disk, panel construction; quorrel-gen as a whole process).
bench: build
	$(BUILD)/bin/quorrel-bench

# Instruction counts (callgrind) of quorrel-gen on each board's largest and
# default records: comparable between builds whatever the machine's load.
# PROFILE_BOARDS: board names to restrict it to (gallowyn sorrevan ...).
profile: build
	python3 scripts/profile.py --gen $(BUILD)/bin/quorrel-gen $(PROFILE_BOARDS)

# The same counts held against the guard, tests/bench/instruction-guard.txt
# (the test bench_instruction_guard): exits non-zero when a board is over.
profile-guard: build
	python3 scripts/profile.py --gen $(BUILD)/bin/quorrel-gen --check $(PROFILE_BOARDS)

# Rewrites every source file under src/ and tests/ as .clang-format says; the
# format_check test fails until this has been run over a change.
format:
	clang-format -i $$(find src tests -name '*.cpp' -o -name '*.h')

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)

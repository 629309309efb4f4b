# Norvask 3 — every target installs what it needs first (make deps), then configures and builds.
PRESET ?= default
JOBS   ?= $(shell nproc)
BUILD   = build/$(PRESET)
SCRIPT ?= walkthroughs/game.txt
# e.g. BENCH_ARGS=--benchmark_min_time=0.01 for a quick pass
BENCH_ARGS ?=
FUZZ_SECONDS ?= 300

.PHONY: deps configure build run play test bench asan-test fuzz fuzz-build tsan format format-check clean

deps:
	@bash .ci/deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	@$(BUILD)/norvask play --script $(SCRIPT)

play: build
	@$(BUILD)/norvask play

test: build
	@ctest --preset $(PRESET) -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench_*; do echo "== $$b"; $$b $(BENCH_ARGS) || exit 1; done

asan-test:
	@$(MAKE) --no-print-directory test PRESET=asan

# Every fuzz target for FUZZ_SECONDS each (all at once), on copies of their corpora in fuzz/corpus/.
fuzz-build: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)

fuzz: fuzz-build
	@bash fuzz/run.sh $(FUZZ_SECONDS)

# The tests labelled "threads" under ThreadSanitizer.
tsan:
	@$(MAKE) --no-print-directory test PRESET=tsan

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

format-check: deps
	@git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run --Werror

clean:
	@rm -rf build

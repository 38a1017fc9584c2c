# make run   builds and plays the game
# make test  builds with AddressSanitizer/UBSan and runs every test
# make bench builds Release and runs the benchmarks
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
CMAKE_FLAGS ?=

.PHONY: deps build run test bench clean

deps:
	@sh scripts/deps.sh

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIMVALE_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS)

run: build
	./build/brimvale $(ARGS)

test: deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DBRIMVALE_SANITIZE=ON -DBRIMVALE_TESTS=ON $(CMAKE_FLAGS)
	cmake --build build-test -j $(JOBS)
	cd build-test && UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBRIMVALE_TESTS=OFF -DBRIMVALE_BENCH=ON $(CMAKE_FLAGS)
	cmake --build build-bench -j $(JOBS)
	./build-bench/brimvale_bench

clean:
	rm -rf build build-test build-bench

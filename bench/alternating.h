#pragma once
// Our code against the bare engine in one run: each benchmark iteration is a
// round running both sides, the order alternating from round to round (bare
// first, then ours first), so drift and neighbours' load hit both alike.
// Reported as counters and printed: the ratio ours / bare of each round in
// wall time and in the process's CPU time (steadier on a busy machine), their
// minimum and median, and the median times of both sides.
// Rounds: MEROVAN_BENCH_ROUNDS (default 10).

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

inline int BenchRounds()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("MEROVAN_BENCH_ROUNDS", &ok);
    return ok && n > 0 ? n : 10;
}

inline double BenchMedian(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// The process's peak resident memory so far, in MB (the peak_rss_MB counters).
#include <sys/resource.h>
inline double BenchPeakRssMB()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return double(ru.ru_maxrss) / 1024.0;
}

// Wall time and the process's CPU time (all its threads) of one call, in ms.
struct BenchTimes {
    double wall = 0, cpu = 0;
};
inline BenchTimes BenchTimed(const std::function<void()>& f)
{
    timespec c0{}, c1{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c0);
    QElapsedTimer t;
    t.start();
    f();
    BenchTimes r;
    r.wall = double(t.nsecsElapsed()) / 1e6;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c1);
    r.cpu = double(c1.tv_sec - c0.tv_sec) * 1e3 + double(c1.tv_nsec - c0.tv_nsec) / 1e6;
    return r;
}

// The machine's load average over the last minute (0 when unknown).
inline double BenchLoadAverage()
{
    double l = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &l) != 1)
            l = 0;
        std::fclose(f);
    }
    return l;
}

// As RunAlternating, each side after its own untimed set-up (null: none).
inline void RunAlternatingAfterSetup(benchmark::State& state, const char* what, const std::function<void()>& bareSetup,
                                     const std::function<void()>& bare, const std::function<void()>& oursSetup,
                                     const std::function<void()>& ours)
{
    std::vector<double> wallRatios, cpuRatios, bareMs, oursMs, bareCpu, oursCpu;
    const double load0 = BenchLoadAverage();
    for (auto _ : state) {
        BenchTimes b, o;
        auto runBare = [&] {
            if (bareSetup)
                bareSetup();
            b = BenchTimed(bare);
        };
        auto runOurs = [&] {
            if (oursSetup)
                oursSetup();
            o = BenchTimed(ours);
        };
        if (wallRatios.size() % 2 == 0) {
            runBare();
            runOurs();
        } else {
            runOurs();
            runBare();
        }
        bareMs.push_back(b.wall);
        oursMs.push_back(o.wall);
        bareCpu.push_back(b.cpu);
        oursCpu.push_back(o.cpu);
        wallRatios.push_back(o.wall / b.wall);
        cpuRatios.push_back(o.cpu / b.cpu);
        if (qEnvironmentVariableIsSet("MEROVAN_BENCH_VERBOSE"))
            std::printf("  round %zu: bare %.0f ms (CPU %.0f), ours %.0f ms (CPU %.0f)\n", wallRatios.size(), b.wall,
                        b.cpu, o.wall, o.cpu);
    }
    if (wallRatios.empty())
        return;
    const double wallMin = *std::min_element(wallRatios.begin(), wallRatios.end());
    const double cpuMin = *std::min_element(cpuRatios.begin(), cpuRatios.end());
    state.counters["ratio_min"] = wallMin;
    state.counters["ratio_median"] = BenchMedian(wallRatios);
    state.counters["cpu_ratio_min"] = cpuMin;
    state.counters["cpu_ratio_median"] = BenchMedian(cpuRatios);
    std::printf("%s, ours/bare over %zu alternating rounds (load average %.2f -> %.2f):\n"
                "  wall time: min %.2f, median %.2f (median bare %.0f ms, ours %.0f ms)\n"
                "  CPU time:  min %.2f, median %.2f (median bare %.0f ms, ours %.0f ms)\n",
                what, wallRatios.size(), load0, BenchLoadAverage(), wallMin, BenchMedian(wallRatios),
                BenchMedian(bareMs), BenchMedian(oursMs), cpuMin, BenchMedian(cpuRatios), BenchMedian(bareCpu),
                BenchMedian(oursCpu));
    std::fflush(stdout);
}

inline void RunAlternating(benchmark::State& state, const char* what, const std::function<void()>& bare,
                           const std::function<void()>& ours)
{
    RunAlternatingAfterSetup(state, what, nullptr, bare, nullptr, ours);
}

// main() of a benchmark program on a fresh copy of the test databases: the
// offscreen platform, then prepare(), then the registered benchmarks.
#include <QApplication>
#include "platform/data/connection.h"
#include "tests/common/testdb.h"

inline int RunBenchMain(int argc, char** argv, const std::function<void()>& prepare)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestDatabases dbs;
    dbs.activate();
    prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Databases::closeAll();
    return 0;
}

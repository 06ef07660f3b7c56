#pragma once
// Several QtTest classes share one executable per folder: each test file registers its class
// with QV_REGISTER_TEST(ClassName) and the shared main runs them all in turn, or the one named
// with --classe. The build reads the same lines to give each class its own CTest entry.
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace testsupport {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

struct RegisteredTest {
    const char *nome;
    TestFactory crea;
};

std::vector<RegisteredTest> &registeredTests();

struct TestRegistrar {
    TestRegistrar(const char *nome, TestFactory factory) { registeredTests().push_back({nome, std::move(factory)}); }
};

} // namespace testsupport

#define QV_REGISTER_TEST(ClassName)                                                               \
    static const testsupport::TestRegistrar qvRegistrar_##ClassName(                               \
        #ClassName, [] { return std::unique_ptr<QObject>(new ClassName); })

#pragma once
// Several QtTest classes share one executable per folder: each test file registers its class
// with QV_REGISTER_TEST(ClassName) and the shared main runs them all in turn.
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace testsupport {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

std::vector<TestFactory> &registeredTests();

struct TestRegistrar {
    explicit TestRegistrar(TestFactory factory) { registeredTests().push_back(std::move(factory)); }
};

} // namespace testsupport

#define QV_REGISTER_TEST(ClassName)                                                               \
    static const testsupport::TestRegistrar qvRegistrar_##ClassName(                               \
        [] { return std::unique_ptr<QObject>(new ClassName); })

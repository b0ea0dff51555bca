#pragma once
// Shared test fixture: a fresh program folder, message boxes recorded, no
// random or ended state left from another test, every form destroyed after.
#include <gtest/gtest.h>

#include "core/random.h"
#include "runtime/form.h"
#include "runtime/msgbox.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace tw::test {

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The program's folder for this test (empty at start).
    QString folder() const { return dir_.path(); }
    QString pathOf(const QString& name) const { return dir_.path() + u'/' + name; }
    void writeFile(const QString& name, const QByteArray& bytes);
    QByteArray readFile(const QString& name) const;
    bool fileExists(const QString& name) const;
    // A bmps folder with these files copied from the fixtures folder.
    void makeBmps(const QStringList& fixtureFiles = {});
    static QString fixture(const QString& name);

    const std::vector<MsgBoxCall>& boxes() const { return msgbox_seam::calls(); }

private:
    QTemporaryDir dir_;
};

} // namespace tw::test

// SPDX-License-Identifier: GPL-3.0-or-later
// Help ▸ Syntax's search for the help page, run from copies of a probe program placed in made-up
// installations: beside the executable first, then in the installed data folder, whatever bytes
// the installation's folder name holds.

#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <type_traits>

namespace fs = std::filesystem;

class HelpFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findsTheHelpPage_data();
    void findsTheHelpPage();
};

namespace {

const char* const HelpName = "Calcorella.htm";

void writeFile(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "<html></html>\n";
}

struct ProbeRun {
    int exitCode = -1;
    std::string out;
};

// Runs the probe through the shell so that the path is handed over as bytes.
ProbeRun runProbe(const fs::path& probe, const fs::path& outFile) {
    const std::string command =
        "'" + probe.string() + "' " + HelpName + " >'" + outFile.string() + "'";
    const int status = std::system(command.c_str());
    std::ifstream in(outFile, std::ios::binary);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            std::string(std::istreambuf_iterator<char>(in), {})};
}

// QTemporaryDir leaves behind the folders whose names are not text in the locale's encoding.
struct TreeRemover {
    fs::path root;
    ~TreeRemover() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

} // namespace

void HelpFileTest::findsTheHelpPage_data() {
    QTest::addColumn<QByteArray>("folder"); // the installation's folder name, as bytes
    QTest::addColumn<bool>("beside");       // a help page beside the executable
    QTest::addColumn<bool>("installed");    // a help page in the installed data folder
    QTest::newRow("beside") << QByteArray("usr") << true << false;
    QTest::newRow("installed") << QByteArray("usr") << false << true;
    QTest::newRow("both: beside wins") << QByteArray("usr") << true << true;
    QTest::newRow("neither") << QByteArray("usr") << false << false;
    QTest::newRow("space and UTF-8") << QByteArray("Mes programmes \xC3\xA0 moi") << false << true;
    QTest::newRow("Latin-1 byte, installed") << QByteArray("caf\xE9") << false << true;
    QTest::newRow("Latin-1 byte, beside") << QByteArray("caf\xE9") << true << false;
    QTest::newRow("stray byte, neither") << QByteArray("a\xFF") << false << false;
}

void HelpFileTest::findsTheHelpPage() {
    if constexpr (!std::is_same_v<fs::path::value_type, char>) {
        QSKIP("file names are UTF-16 here");
    }
    QFETCH(QByteArray, folder);
    QFETCH(bool, beside);
    QFETCH(bool, installed);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const TreeRemover remover{fs::path(temporary.path().toStdString()) / folder.toStdString()};
    const fs::path bin = remover.root / "bin";
    fs::create_directories(bin);
    const fs::path probe = bin / "calcorella";
    fs::copy_file(HELP_FILE_PROBE, probe);
    const fs::path besideFile = bin / HelpName;
    const fs::path installedFile = bin / CALCORELLA_DATA_FROM_BIN / HelpName;
    if (beside) writeFile(besideFile);
    if (installed) writeFile(installedFile);

    const ProbeRun run = runProbe(probe, fs::path(temporary.path().toStdString()) / "out");
    if (!beside && !installed) {
        QCOMPARE(run.exitCode, 1);
        return;
    }
    QCOMPARE(run.exitCode, 0);
    const fs::path expected = fs::canonical(beside ? besideFile : installedFile);
    QCOMPARE(QByteArray::fromStdString(run.out), QByteArray::fromStdString(expected.string()));
}

QTEST_GUILESS_MAIN(HelpFileTest)
#include "HelpFileTest.moc"

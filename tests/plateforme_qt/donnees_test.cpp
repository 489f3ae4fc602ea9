// Where the data files are found: the build tree, the installed share folder, /usr/share.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "plateforme/aide.h"
#include "plateforme/application.h"
#include "plateforme/donnees.h"

namespace {

TEST(Donnees, FoldersBesideTheExecutableThenShareThenTheSystem) {
    EXPECT_EQ(DossiersDonnees(QStringLiteral("/opt/n/bin/")),
              (QStringList{QStringLiteral("/opt/n/bin/"), QStringLiteral("/opt/n/share/nutrigon/"),
                           QStringLiteral("/usr/share/nutrigon/")}));
    // Installed in /usr: the second and third are one.
    EXPECT_EQ(DossiersDonnees(QStringLiteral("/usr/bin")),
              (QStringList{QStringLiteral("/usr/bin/"), QStringLiteral("/usr/share/nutrigon/")}));
}

void Cree(const QString &chemin) {
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

TEST(Donnees, TheFirstFolderThatHasTheFileWins) {
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    const QString bin = racine.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    TApplication::SimuleDossierExecutable(bin);
    const QString installe = racine.filePath(QStringLiteral("share/nutrigon/Mealgon.hlp"));
    Cree(installe);
    EXPECT_EQ(CheminDonnees(QStringLiteral("Mealgon.hlp")), installe);
    EXPECT_EQ(CheminAide(QStringLiteral("Mealgon.hlp")), installe);

    const QString aCote = bin + QStringLiteral("/Mealgon.hlp");
    Cree(aCote);
    EXPECT_EQ(CheminDonnees(QStringLiteral("Mealgon.hlp")), aCote);
    // Nowhere: the name beside the executable, so that the failure names a real place.
    EXPECT_EQ(CheminDonnees(QStringLiteral("absent.ngon")), bin + QStringLiteral("/absent.ngon"));
    TApplication::SimuleDossierExecutable(QString());
}

} // namespace

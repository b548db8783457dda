/*
 * Checks the pictures of the glyphs, the filling of buttons from a table, the style that puts off
 * reading the toolbar overflow arrows, and the design font. Pictures are judged by their rendered
 * pixels, since an icon that is not null can still draw nothing. The icon theme settings belong to
 * the whole process, so the test that needs a machine without themes changes them through a guard
 * object that restores them when it ends. The style test puts a counting style underneath to see
 * at which moment a picture is really asked for.
 */
#include "platform/glyphs.h"

#include <QFile>
#include <QFontInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QSet>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace plat;

namespace {

// The loops cast 0 to kGlyphs - 1 back to Glyph, which needs the enumerators to run from 0 without
// gaps and Count_ to stay last.
constexpr int kGlyphs = static_cast<int>(Glyph::Count_);

// The pixels a picture of `icon` covers at `size`.
int paintedPixels(const QIcon& icon, int size) {
  const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
  int painted = 0;
  // Alpha runs from 0 to 255, so a pixel counts from about a quarter opaque upwards and the faint
  // edges of smoothing are left out. The comparison adds 1 or 0.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) painted += qAlpha(image.pixel(x, y)) > 64;
  return painted;
}

// Icon lookups that find no theme at all, as on a machine without one.
class NoIconTheme {
 public:
  // The comma expression runs glyphIcon() first, drops its icon and then reads the paths, so
  // whatever that call sets up is part of the saved values. Members are initialised in the order
  // they are declared, which is why empty_ already has its folder when the body uses it.
  NoIconTheme()
      : paths_((glyphIcon(Glyph::Save), QIcon::themeSearchPaths())),  // the program's lookup set up first
        fallbackPaths_(QIcon::fallbackSearchPaths()),
        theme_(QIcon::themeName()) {
    QIcon::setThemeSearchPaths({empty_.path()});
    QIcon::setFallbackSearchPaths({});
    QIcon::setThemeName(QStringLiteral("none-installed"));
  }
  // Without this, tests that run later in the same process would still look for icons in a folder
  // that is gone.
  ~NoIconTheme() {
    QIcon::setThemeSearchPaths(paths_);
    QIcon::setFallbackSearchPaths(fallbackPaths_);
    QIcon::setThemeName(theme_);
  }

 private:
  QTemporaryDir empty_;
  QStringList paths_, fallbackPaths_;
  QString theme_;
};

TEST(Glyphs, EachHasItsOwnFreedesktopNameAndAPictureThatShows) {
  // Without Adwaita on the machine the theme check is skipped, while the name and picture checks
  // still run.
  const bool adwaita = QFile::exists("/usr/share/icons/Adwaita/index.theme");
  QSet<QString> names;
  for (int i = 0; i < kGlyphs; ++i) {
    const auto glyph = static_cast<Glyph>(i);
    const QString name = QLatin1String(glyphName(glyph));
    EXPECT_FALSE(name.isEmpty()) << i;
    EXPECT_FALSE(names.contains(name)) << name.toStdString() << " twice";
    names.insert(name);
    const QIcon icon = glyphIcon(glyph);
    ASSERT_FALSE(icon.isNull()) << name.toStdString();
    // 12 of the 256 pixels at this size is under 5 percent: enough to rule out a blank picture,
    // yet met by a thin line drawing.
    EXPECT_GT(paintedPixels(icon, 16), 12) << name.toStdString();
    // The theme that the program installs has a picture of every glyph.
    if (adwaita) {
      EXPECT_TRUE(QIcon::hasThemeIcon(name)) << name.toStdString();
    }
  }
}

TEST(Glyphs, WithoutAnyIconThemeEveryGlyphIsDrawnAndTellsItselfApart) {
  // Must live to the end of the test, because its destructor brings the themes back.
  NoIconTheme none;
  QSet<QByteArray> drawings;
  for (int i = 0; i < kGlyphs; ++i) {
    const auto glyph = static_cast<Glyph>(i);
    EXPECT_FALSE(QIcon::hasThemeIcon(QLatin1String(glyphName(glyph))));
    const QIcon icon = glyphIcon(glyph);
    ASSERT_FALSE(icon.isNull()) << glyphName(glyph);
    EXPECT_GT(paintedPixels(icon, 16), 12) << glyphName(glyph);
    // Twice the side is four times the area, so 48 of 1024 pixels asks for the same share as 12 of
    // 256.
    EXPECT_GT(paintedPixels(icon, 32), 4 * 12) << glyphName(glyph);
    const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    // Given a length, QByteArray copies the bytes, so the set does not depend on the image, which
    // goes at the end of the pass. ARGB32 takes four bytes a pixel, so no row has padding that
    // could make equal drawings differ.
    const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    EXPECT_FALSE(drawings.contains(bytes)) << glyphName(glyph) << " is drawn like another glyph";
    drawings.insert(bytes);
  }
}

TEST(Glyphs, TheTableGivesItsButtonsTheirPictureAndLeavesTheRest) {
  QWidget window;
  auto* panel = new QWidget(&window);
  // Sits inside a panel, so the search for names has to go deeper than the window's direct
  // children.
  auto* save = new QToolButton(panel);
  save->setObjectName("sSpeedButtonSave");
  save->setToolTip("Sauvegarde du projet");
  auto* next = new QPushButton(&window);
  next->setObjectName("SpeedButtonNext");
  auto* captioned = new QToolButton(&window);
  captioned->setObjectName("SpeedButtonOk");
  captioned->setText("Ok");
  auto* unnamed = new QToolButton(&window);
  auto* thin = new QToolButton(&window);
  thin->setObjectName("sSpeedButtonThin");
  thin->setFixedWidth(8);
  const GlyphButton table[] = {{"sSpeedButtonSave", Glyph::Save},
                               {"SpeedButtonNext", Glyph::Next},
                               {"SpeedButtonOk", Glyph::Close},
                               {"sSpeedButtonThin", Glyph::Previous},
                               {"sSpeedButtonAbsent", Glyph::Delete}};

  // Three of the five rows count: Save, Next and Thin. The Ok button has a caption, and no button
  // bears the absent name.
  EXPECT_EQ(setGlyphIcons(window, table), 3);
  EXPECT_GT(paintedPixels(save->icon(), 16), 12);
  EXPECT_GT(paintedPixels(next->icon(), 16), 12);
  EXPECT_EQ(save->toolTip(), "Sauvegarde du projet");
  // A button with a caption keeps showing it; a thin one shows its picture
  // within its width.
  EXPECT_TRUE(captioned->icon().isNull());
  EXPECT_EQ(captioned->text(), "Ok");
  EXPECT_FALSE(thin->icon().isNull());
  EXPECT_LE(thin->iconSize().width(), 8);
  EXPECT_TRUE(unnamed->icon().isNull());
  // The picture is the glyph's.
  EXPECT_EQ(save->icon().pixmap(16, 16).toImage(), glyphIcon(Glyph::Save).pixmap(16, 16).toImage());
}

// A base style that counts the pictures asked of it.
class CountingStyle : public QProxyStyle {
 public:
  // QProxyStyle takes ownership of the style it is given.
  CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
  QIcon standardIcon(StandardPixmap sp, const QStyleOption* option, const QWidget* widget) const override {
    ++asked;
    return QProxyStyle::standardIcon(sp, option, widget);
  }
  // Mutable because standardIcon() is const and still has to count.
  mutable int asked = 0;
};

TEST(DeferredArrowsStyle, ReadsTheOverflowArrowsWhenFirstPaintedAndEveryOtherPictureAtOnce) {
  auto* base = new CountingStyle;
  std::unique_ptr<QStyle> style(deferredArrowsStyle(base));  // owns base
  std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  for (QStyle::StandardPixmap arrow : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    SCOPED_TRACE(int(arrow));
    // The count keeps growing across both arrows, so each pass measures from its own start.
    const int before = base->asked;
    const QIcon icon = style->standardIcon(arrow);
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(base->asked, before);
    // Painted, it is the base style's own picture.
    const QImage shown = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    // Rendering the icon is what asks the base style, and it does so once.
    EXPECT_EQ(base->asked, before + 1);
    EXPECT_EQ(shown, fusion->standardIcon(arrow).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32));
    EXPECT_GT(paintedPixels(icon, 16), 0);
  }
  // Any other picture, and an arrow asked with an option, come at once.
  int before = base->asked;
  EXPECT_FALSE(style->standardIcon(QStyle::SP_DirOpenIcon).isNull());
  EXPECT_EQ(base->asked, before + 1);
  QStyleOption option;
  before = base->asked;
  // The icon is of no interest here, only that the base style was asked during the call. A default
  // option is enough, since passing one at all rules out the delay.
  style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
  EXPECT_EQ(base->asked, before + 1);
}

TEST(DesignFont, IsANarrowSansOfEightPointsThatTheWindowsControlsTake) {
  const QFont font = designFont();
  EXPECT_EQ(font.pointSize(), 8);
  // QFontInfo tells the family really used, which is a substitute where Liberation Sans is not
  // installed, so the check needs the font to be there.
  if (QFontDatabase::families().contains("Liberation Sans")) {
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
  }

  // Captions are set as the sum of their characters' widths, without
  // kerning pairs or ligatures, as the design measured them.
  const QFontMetricsF metrics(font);
  for (const char* pair : {"AV", "To", "Wa", "fi", "ff"}) {
    const QString text = QString::fromLatin1(pair);
    // A kerning pair or a ligature would make the whole differ from its parts: if A and V were 7
    // wide each, "AV" must be 14, not 13.
    EXPECT_EQ(metrics.horizontalAdvance(text),
              metrics.horizontalAdvance(text.left(1)) + metrics.horizontalAdvance(text.mid(1)))
        << pair;
  }

  QWidget window;
  useDesignFont(window);
  // Made after the window got its font, and takes it over as a child without a call of its own.
  auto* label = new QLabel("Recadrer", &window);
  EXPECT_EQ(label->font().pointSize(), 8);
  EXPECT_EQ(label->font().family(), font.family());
  // A caption in the design font is narrower than in the application's.
  QLabel plain("Recadrer");
  // The widths are compared unless the application's font is already this family at 8 points or
  // less, where the label need not be narrower.
  if (QFontInfo(plain.font()).family() != QFontInfo(font).family() || plain.font().pointSize() > 8) {
    EXPECT_LT(label->fontMetrics().horizontalAdvance(label->text()),
              plain.fontMetrics().horizontalAdvance(plain.text()));
  }
}

}  // namespace

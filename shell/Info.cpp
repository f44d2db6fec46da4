// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "shell/Info.h"

#include "platform/Announcements.h"
#include "shell/WindowFlow.h"

#include <QFontMetricsF>
#include <algorithm>

TForm4* Form4 = nullptr;

namespace {

// The version the information window has always shown, not the package's
// (--version says that one).
const QString kShownVersion = QStringLiteral("1.3");

// The author's name and the version number stand in one column, set with
// blanks, as each row is one label: 25 blanks after "Autor:", 22 after the
// wider "Version:". A translated caption gets as many blanks as bring its value
// to the column the German one reaches in the label's font.
QString ColumnRow(const TLabel* label, const char* caption, int blanks, const QString& value)
{
    const QString german = QString::fromUtf8(caption);
    const QString translated = TForm4::tr(caption);
    const QFontMetricsF metrics(label->font());
    const qreal blank = metrics.horizontalAdvance(u' ');
    const qreal column = metrics.horizontalAdvance(german) + blanks * blank;
    const int padding = std::max(1, qRound((column - metrics.horizontalAdvance(translated)) / blank));
    return translated + QString(padding, u' ') + value;
}

}  // namespace

TForm4::TForm4(TForm* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("Form4"));
    //: The title of the window that the game's menu item "Info" opens: the
    //: author, the version, and a button to the support window.
    Caption = tr("Information");
    SetBounds(317, 169, 215, 249);
    // Escape closes it as its close box does.
    CloseOnEscape = true;

    Panel1 = new TPanel(this, "Panel1");
    Panel1->SetBounds(8, 16, 185, 193);
    Panel1->BevelOuter = bvRaised;
    Panel1->TabOrder = 0;

    Label2 = new TLabel(Panel1, "Label2");
    Label2->SetBounds(8, 8, 162, 13);
    //: Caption of the row that names the author; the name follows in a
    //: column of its own.
    const char* const author = QT_TR_NOOP("Autor:");
    //: The author's name, in the row that "Autor:" begins.
    Label2->Caption = ColumnRow(Label2, author, 25, tr("Ternio-Team"));

    Label3 = new TLabel(Panel1, "Label3");
    Label3->SetBounds(8, 32, 119, 13);
    //: Caption of the row whose column shows the version number.
    Label3->Caption = ColumnRow(Label3, QT_TR_NOOP("Version:"), 22, kShownVersion);

    Label4 = new TLabel(Panel1, "Label4");
    Label4->SetBounds(64, 128, 53, 14);
    //: A word in red below the disclaimer: the program costs nothing. About
    //: 53 pixels wide.
    Label4->Caption = tr("Freeware");
    Label4->Font = TFont{"Arial", -11, clRed, fsBold};

    Label5 = new TLabel(Panel1, "Label5");
    Label5->SetBounds(8, 72, 166, 13);
    //: The first of two lines, each a label of its own, that make one
    //: sentence: "Der Programmierer ist von jeglicher Haftung ausgeschloßen."
    //: (the programmer accepts no liability). The next line,
    //: "Haftung ausgeschloßen.", ends it. Keep the blank at the end: a
    //: screen reader hears both lines joined as they stand.
    Label5->Caption = tr("Der Programmierer ist von jeglicher ");

    Label6 = new TLabel(Panel1, "Label6");
    Label6->SetBounds(8, 96, 116, 13);
    //: The second line of the sentence that "Der Programmierer ist von
    //: jeglicher " begins; together: "Der Programmierer ist von jeglicher
    //: Haftung ausgeschloßen."
    Label6->Caption = tr("Haftung ausgeschloßen.");

    Image1 = new TImage(Panel1, "Image1");
    Image1->SetBounds(136, 112, 33, 33);
    Image1->Picture = QIcon(QStringLiteral(":/MAINICON.ico"));
    //: What a screen reader names the picture in the window by: the
    //: program's icon.
    Image1->setAccessibleName(tr("Programmsymbol"));

    // Created after the panel, the button lies in front of its lower part.
    Button1 = new TButton(this, "Button1");
    Button1->SetBounds(56, 176, 75, 25);
    //: The button that opens the support window, with the addresses to
    //: write to.
    Button1->Caption = tr("Support");
    Button1->TabOrder = 1;

    OnClick = Handler(this, &TForm4::FormClick);
    OnClose = Handler(this, &TForm4::FormClose);
    OnActivate = Handler(this, &TForm4::FormActivate);
    Panel1->OnClick = Handler(this, &TForm4::Panel1Click);
    Label2->OnClick = Handler(this, &TForm4::Label2Click);
    Label3->OnClick = Handler(this, &TForm4::Label3Click);
    Label4->OnClick = Handler(this, &TForm4::Label4Click);
    Label5->OnClick = Handler(this, &TForm4::Label5Click);
    Label6->OnClick = Handler(this, &TForm4::Label6Click);
    Image1->OnClick = Handler(this, &TForm4::Image1Click);
    Button1->OnClick = Handler(this, &TForm4::Button1Click);
}

// Every click on the window but "Support" does the same.
void TForm4::FormClick(TObject*) { GameFromInformation(); }
void TForm4::Panel1Click(TObject*) { GameFromInformation(); }
void TForm4::Label2Click(TObject*) { GameFromInformation(); }
void TForm4::Label3Click(TObject*) { GameFromInformation(); }
void TForm4::Label4Click(TObject*) { GameFromInformation(); }
void TForm4::Label5Click(TObject*) { GameFromInformation(); }
void TForm4::Label6Click(TObject*) { GameFromInformation(); }
void TForm4::Image1Click(TObject*) { GameFromInformation(); }

// The game window stays disabled behind the support window.
void TForm4::Button1Click(TObject*)
{
    SupportFromInformation();
}

// Only "Support" takes the focus: a blind player hears the rest as the window opens.
void TForm4::FormActivate(TObject*)
{
    AnnounceOpeningWindow(this, SpokenTogether({Label2->Caption, Label3->Caption,
                                                 Label5->Caption() + Label6->Caption(), Label4->Caption}));
}

void TForm4::FormClose(TObject* Sender, TCloseAction&)
{
    Image1Click(Sender);
}

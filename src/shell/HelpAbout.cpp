#include "HelpAbout.h"

HelpAbout::HelpAbout(QWidget *owner, QString startFolder)
    : m_owner(owner)
    , m_startFolder(std::move(startFolder))
{}

HelpAbout::~HelpAbout() = default;

void HelpAbout::ShowHelpContents()
{}

void HelpAbout::ShowAbout()
{}

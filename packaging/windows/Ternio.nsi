; SPDX-FileCopyrightText: 2026 The Ternio team
; SPDX-License-Identifier: MIT

; The Windows installer: per user, without administrator rights, into
; %LOCALAPPDATA%\Programs\Ternio, with a Start menu entry and an entry in the
; list of installed apps; its uninstaller removes what it installed and leaves
; the score files. /S installs and uninstalls without a word.
;
;   makensis -DVERSION=1.0.1 -DSTAGE=<the program's folder> -DFILES=<files.nsh>
;            -DICON=<Ternio.ico> -DOUTFILE=<setup.exe> Ternio.nsi
;
; FILES lists, for the uninstaller, every file and folder of STAGE as
; "Delete" and "RMDir" lines, deepest first.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Ternio"

Name "Ternio"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Ternio"
; The program's own icon, for the installer and the uninstaller.
Icon "${ICON}"
UninstallIcon "${ICON}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Ternio"
VIAddVersionKey /LANG=0 "FileDescription" "Ternio ${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "Ternio-Team"
VIAddVersionKey /LANG=0 "LegalCopyright" "Ternio-Team"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

LoadLanguageFile "${NSISDIR}\Contrib\Language files\German.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\English.nlf"

Section
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ; Started from the menu, the game keeps its score files in a folder of the
  ; player's own, as on Linux, never among the program's files.
  SetOutPath "$APPDATA\Ternio"
  CreateShortCut "$SMPROGRAMS\Ternio.lnk" "$INSTDIR\Ternio.exe" "" "$INSTDIR\Ternio.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Ternio"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Ternio.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Ternio-Team"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The uninstaller itself goes last, so that once it is gone all else is.
Section "Uninstall"
  Delete "$SMPROGRAMS\Ternio.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  !include "${FILES}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd

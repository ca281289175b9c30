<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/AppDelegate.cpp" line="+52"/>
        <source>Stop installing?</source>
        <translation>설치를 중단하겠습니까?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The install isn&apos;t finished yet. If you quit now, open the installer again later and it picks up where it left off.</source>
        <extracomment>The installer is still building the game&apos;s app; the game itself is complete.</extracomment>
        <translation>설치가 아직 끝나지 않았습니다. 지금 종료해도 나중에 설치 프로그램을 다시 열면 멈춘 곳부터 이어서 진행합니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep Installing</source>
        <translation>계속 설치</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/BottomBar.cpp" line="+26"/>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>중단</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <location line="+6"/>
        <source>Copy Details</source>
        <translation>세부사항 복사</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+71"/>
        <source>Copied</source>
        <extracomment>The Copy Details button&apos;s label for a moment after the details went to the clipboard.</extracomment>
        <translation>복사됨</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/DropZone.cpp" line="+29"/>
        <source>Drag Galvorin3.app here</source>
        <translation>Galvorin3.app을 여기로 드래그</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>or Choose…</source>
        <translation>또는 선택…</translation>
    </message>
</context>
<context>
    <name>FinishPage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/FinishPage.cpp" line="+21"/>
        <source>Galvorin Everline is in your Applications folder, as %1. Open it from there or from Launchpad any time.</source>
        <translation>Galvorin Everline이 응용 프로그램 폴더에 있습니다(이름: %1). 그곳이나 Launchpad에서 언제든지 열 수 있습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Galvorin Everline is ready. It&apos;s in %1.</source>
        <translation>Galvorin Everline이 준비되었습니다. 위치: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Done</source>
        <extracomment>The name a screen reader says for the seal above &quot;All done!&quot;.</extracomment>
        <translation>완료</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play Galvorin Everline</source>
        <translation>Galvorin Everline 플레이</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Good to know</source>
        <translation>알아 두면 좋은 점</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set the resolution and full screen in the game&apos;s own graphics menu.</source>
        <translation>해상도와 전체 화면은 게임 자체의 그래픽 메뉴에서 설정하십시오.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controllers work: connect one before or while the game runs. Xbox controllers rumble too.</source>
        <translation>컨트롤러를 사용할 수 있습니다. 게임 실행 전이나 실행 중에 연결하십시오. Xbox 컨트롤러는 진동도 지원합니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fn+F12 shows or hides a performance overlay.</source>
        <translation>fn+F12로 성능 오버레이를 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The app is built from your copy of the game, so it&apos;s for you only: please don&apos;t share it.</source>
        <translation>이 앱은 사용자의 게임 사본으로 만들어졌으므로 본인 전용입니다. 다른 사람과 공유하지 마십시오.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show in Finder</source>
        <translation>Finder에서 보기</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>All done!</source>
        <translation>모두 완료!</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/GamePage.cpp" line="+34"/>
        <source>In Steam, right-click Galvorin Everline in your library, then Manage, then Browse local files. That opens the folder with Galvorin3.app in it. If the game isn&apos;t installed yet, install it in Steam on this Mac first.</source>
        <translation>Steam 라이브러리에서 Galvorin Everline을 오른쪽 클릭한 다음 관리, 로컬 파일 보기를 선택하십시오. Galvorin3.app이 들어 있는 폴더가 열립니다. 게임이 아직 설치되지 않았다면 먼저 이 Mac의 Steam에서 설치하십시오.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Where does Steam put it?</source>
        <translation>Steam은 게임을 어디에 저장하나요?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Where&apos;s your game?</source>
        <translation>게임이 어디에 있나요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer looks in your Steam libraries for Galvorin3.app. If it didn&apos;t find it, drag the game in, or the folder it&apos;s in.</source>
        <translation>설치 프로그램이 Steam 라이브러리에서 Galvorin3.app을 찾습니다. 찾지 못했다면 게임이나 게임이 들어 있는 폴더를 여기로 드래그하십시오.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Checking the game…</source>
        <translation>게임 확인 중…</translation>
    </message>
</context>
<context>
    <name>GameResult</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/GameResult.cpp" line="+33"/>
        <source>Ready</source>
        <extracomment>The icon beside a copy of the game the port can use, as a screen reader says it.</extracomment>
        <translation>준비됨</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <extracomment>The icon beside a copy of the game the port can&apos;t use, as a screen reader says it.</extracomment>
        <translation>실패</translation>
    </message>
</context>
<context>
    <name>GameVerdict</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Checks/GameVerdict.cpp" line="+16"/>
        <source>You don&apos;t have permission to read this copy of the game.</source>
        <translation>이 게임 사본을 읽을 권한이 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That isn&apos;t the Mac version of Galvorin Everline.</source>
        <translation>Galvorin Everline의 Mac 버전이 아닙니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is a different version of the game.</source>
        <translation>다른 버전의 게임입니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found it! This is the right version of the game.</source>
        <translation>찾았습니다! 올바른 버전의 게임입니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Galvorin3 program is inside it, but your account isn&apos;t allowed to read it. In the Finder, select Galvorin3.app and choose File &gt; Get Info. At the bottom right, click the lock and enter an administrator&apos;s name and password. Under Sharing &amp; Permissions, set your privilege to Read &amp; Write (or Read only), then choose Apply to Enclosed Items from the menu at the bottom. Then choose the game again.</source>
        <translation>Galvorin3 프로그램이 안에 있지만 사용자 계정에 읽기 권한이 없습니다. Finder에서 Galvorin3.app을 선택하고 파일 &gt; 정보 가져오기를 선택하십시오. 오른쪽 아래의 자물쇠를 클릭하고 관리자 이름과 암호를 입력한 다음, 공유 및 권한에서 자신의 권한을 ‘읽기 및 쓰기’(또는 ‘읽기 전용’)로 설정하고 아래쪽 메뉴에서 ‘포함된 항목에 적용’을 선택하십시오. 그런 다음 게임을 다시 선택하십시오.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There&apos;s no Galvorin3 program inside it. Choose Galvorin3.app, or the folder Steam installed it in.</source>
        <translation>안에 Galvorin3 프로그램이 없습니다. Galvorin3.app이나 Steam이 게임을 설치한 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The port only works with the Steam version for Mac (by Movra). Copies from other stores, and the Windows version, are different builds. If Steam shows an update for the game, let it finish, then choose the game again.</source>
        <translation>이 포트는 Steam의 Mac용 버전(Movra 배급)에서만 작동합니다. 다른 스토어의 사본과 Windows 버전은 다른 빌드입니다. Steam에 게임 업데이트가 보이면 끝날 때까지 기다린 다음 게임을 다시 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>Icon</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Icon/Icon.cpp" line="+25"/>
        <source>%1 %2</source>
        <comment>colour, then what the symbol shows</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Icon/LogoIcon.cpp" line="+12"/>
        <source>Galvorin Everline logo</source>
        <translation>Galvorin Everline 로고</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Icon/Symbols.cpp" line="+118"/>
        <source>check mark</source>
        <translation>체크 표시</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cross</source>
        <translation>엑스 표시</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>warning sign</source>
        <translation>경고 표시</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>empty circle</source>
        <translation>빈 원</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cloud</source>
        <translation>구름</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>game controller</source>
        <translation>게임 컨트롤러</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Wi-Fi signal</source>
        <translation>Wi-Fi 신호</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>internal drive</source>
        <translation>내장 드라이브</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>power plug</source>
        <translation>전원 플러그</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>thumbs up</source>
        <translation>엄지 척</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>chevron pointing right</source>
        <translation>오른쪽 화살표</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>chevron pointing down</source>
        <translation>아래쪽 화살표</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>play</source>
        <translation>재생</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>seal with a check mark</source>
        <translation>체크 표시가 있는 인증 마크</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Icon/Tint.cpp" line="+47"/>
        <source>green</source>
        <translation>초록색</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>orange</source>
        <translation>주황색</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red</source>
        <translation>빨간색</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>teal</source>
        <translation>청록색</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Icon/Symbols.cpp" line="-74"/>
        <source>stop mark</source>
        <extracomment>A square in a circle, the mark of a step the user stopped.</extracomment>
        <translation>정지 표시</translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/InstallPage.cpp" line="+23"/>
        <source>%1% done</source>
        <translation>%1% 완료</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Hide details</source>
        <translation>세부사항 가리기</translation>
    </message>
    <message>
        <location line="-89"/>
        <location line="+89"/>
        <source>Show details</source>
        <translation>세부사항 보기</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The install stopped</source>
        <translation>설치가 중단되었습니다</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Installing…</source>
        <translation>설치 중…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Stopping…</source>
        <translation>중단하는 중…</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>Warning</source>
        <extracomment>The name of the warning sign beside the sentence that says why a step failed.</extracomment>
        <translation>경고</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>The installer couldn&apos;t write its log file; the install goes on without it.</source>
        <translation>설치 프로그램이 로그 파일을 쓸 수 없었습니다. 설치는 로그 없이 계속됩니다.</translation>
    </message>
</context>
<context>
    <name>InstalledBox</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/InstalledBox.cpp" line="+22"/>
        <source>Galvorin Everline is installed</source>
        <extracomment>A heading on the Welcome page of a user who installed the game before.</extracomment>
        <translation>Galvorin Everline이 설치되어 있습니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Updates</source>
        <extracomment>A button: asks the port&apos;s maintainers whether there is a newer version; as macOS apps name it.</extracomment>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove…</source>
        <extracomment>A button that opens a sheet listing what would go to the Trash, to be confirmed there.</extracomment>
        <translation>제거…</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>It&apos;s in your Applications folder. Click Continue to update it and build it again.</source>
        <translation>응용 프로그램 폴더에 있습니다. 업데이트하고 다시 빌드하려면 ‘계속’을 클릭하십시오.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It&apos;s in %1. Click Continue to update it and build it again.</source>
        <translation>%1에 있습니다. 업데이트하고 다시 빌드하려면 ‘계속’을 클릭하십시오.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Checks/CodeFolder.cpp" line="+173"/>
        <source>The disk this folder is on isn&apos;t connected. Connect it, or choose another folder.</source>
        <translation>이 폴더가 있는 디스크가 연결되어 있지 않습니다. 디스크를 연결하거나 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The build can&apos;t work in a folder whose path has a colon in it. Choose another folder.</source>
        <translation>경로에 콜론이 있는 폴더에서는 빌드할 수 없습니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is a file with that name.</source>
        <translation>같은 이름의 파일이 있습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This folder has other things in it. Choose an empty folder, or a new one.</source>
        <translation>이 폴더에 다른 항목이 들어 있습니다. 빈 폴더나 새 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>The build can&apos;t work in a folder whose path has spaces in it. Choose another folder.</source>
        <translation>경로에 공백이 있는 폴더에서는 빌드할 수 없습니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/python/PythonStep.cpp" line="+16"/>
        <source>Apple&apos;s developer tools are missing. Go back to Requirements and install them.</source>
        <translation>Apple 개발자 도구가 없습니다. ‘요구 사항’으로 돌아가서 설치하십시오.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/ffmpeg/FfmpegStep.cpp" line="+22"/>
        <source>Homebrew isn&apos;t installed</source>
        <translation>Homebrew가 설치되지 않음</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Already installed</source>
        <translation>이미 설치됨</translation>
    </message>
    <message numerus="yes">
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/compile/CompileStep.cpp" line="+55"/>
        <source>%1 of %n files</source>
        <translation>
            <numerusform>%n개 파일 중 %1개</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/convert/ConvertStep.cpp" line="+93"/>
        <source>Already converted from this copy of the game</source>
        <translation>이 게임 사본에서 이미 변환됨</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About a minute</source>
        <translation>약 1분</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/code/CodeStep.h" line="+16"/>
        <source>Something went wrong while doing &quot;download the port&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>‘포트 다운로드’ 단계에서 문제가 발생했습니다. ‘다시 시도’를 클릭하십시오. 다시 실패하면 ‘세부사항 복사’를 클릭해서 도와주는 사람에게 보내거나, 프로젝트의 GitHub 페이지에 이슈로 올려 주십시오.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/code/CodeStep.cpp" line="+58"/>
        <source>Something went wrong while doing &quot;download the rest of the port&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>‘포트의 나머지 다운로드’ 단계에서 문제가 발생했습니다. ‘다시 시도’를 클릭하십시오. 다시 실패하면 ‘세부사항 복사’를 클릭해서 도와주는 사람에게 보내거나, 프로젝트의 GitHub 페이지에 이슈로 올려 주십시오.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/python/PythonStep.h" line="+16"/>
        <source>Something went wrong while doing &quot;set up the build tools&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>‘빌드 도구 준비’ 단계에서 문제가 발생했습니다. ‘다시 시도’를 클릭하십시오. 다시 실패하면 ‘세부사항 복사’를 클릭해서 도와주는 사람에게 보내거나, 프로젝트의 GitHub 페이지에 이슈로 올려 주십시오.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/ffmpeg/FfmpegStep.h" line="+15"/>
        <source>Something went wrong while doing &quot;install FFmpeg, for the videos&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>‘비디오용 FFmpeg 설치’ 단계에서 문제가 발생했습니다. ‘다시 시도’를 클릭하십시오. 다시 실패하면 ‘세부사항 복사’를 클릭해서 도와주는 사람에게 보내거나, 프로젝트의 GitHub 페이지에 이슈로 올려 주십시오.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/config/ConfigStep.h" line="+15"/>
        <source>Something went wrong while doing &quot;connect to your game&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>‘게임과 연결’ 단계에서 문제가 발생했습니다. ‘다시 시도’를 클릭하십시오. 다시 실패하면 ‘세부사항 복사’를 클릭해서 도와주는 사람에게 보내거나, 프로젝트의 GitHub 페이지에 이슈로 올려 주십시오.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/convert/ConvertStep.h" line="+15"/>
        <source>Something went wrong while doing &quot;convert the game&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>‘게임 변환’ 단계에서 문제가 발생했습니다. ‘다시 시도’를 클릭하십시오. 다시 실패하면 ‘세부사항 복사’를 클릭해서 도와주는 사람에게 보내거나, 프로젝트의 GitHub 페이지에 이슈로 올려 주십시오.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/compile/CompileStep.h" line="+18"/>
        <source>Something went wrong while doing &quot;build the game (the longest step)&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>‘게임 빌드(가장 긴 단계)’ 단계에서 문제가 발생했습니다. ‘다시 시도’를 클릭하십시오. 다시 실패하면 ‘세부사항 복사’를 클릭해서 도와주는 사람에게 보내거나, 프로젝트의 GitHub 페이지에 이슈로 올려 주십시오.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/app/AppStep.h" line="+15"/>
        <source>Something went wrong while doing &quot;make the app&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>‘앱 만들기’ 단계에서 문제가 발생했습니다. ‘다시 시도’를 클릭하십시오. 다시 실패하면 ‘세부사항 복사’를 클릭해서 도와주는 사람에게 보내거나, 프로젝트의 GitHub 페이지에 이슈로 올려 주십시오.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/copy/CopyStep.h" line="+16"/>
        <source>Something went wrong while doing &quot;put it in your Applications folder&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>‘응용 프로그램 폴더에 넣기’ 단계에서 문제가 발생했습니다. ‘다시 시도’를 클릭하십시오. 다시 실패하면 ‘세부사항 복사’를 클릭해서 도와주는 사람에게 보내거나, 프로젝트의 GitHub 페이지에 이슈로 올려 주십시오.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Diagnosis.cpp" line="+44"/>
        <source>Couldn&apos;t reach the internet. Check your Wi-Fi, then click Try Again.</source>
        <translation>인터넷에 연결할 수 없습니다. Wi-Fi를 확인한 다음 ‘다시 시도’를 클릭하십시오.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Your Mac ran out of storage space. Free up some space (about 4 GB), then click Try Again.</source>
        <translation>Mac의 저장 공간이 부족합니다. 약 4GB의 공간을 확보한 다음 ‘다시 시도’를 클릭하십시오.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Apple&apos;s developer tools aren&apos;t working. Go back to Requirements and install them again.</source>
        <translation>Apple 개발자 도구가 제대로 작동하지 않습니다. ‘요구 사항’으로 돌아가서 다시 설치하십시오.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your copy of the game is a different version from the one this port was made for. Go back to Your Game and choose the Steam copy of Galvorin Everline for Mac.</source>
        <translation>사용자의 게임 사본은 이 포트가 대상으로 하는 버전과 다릅니다. ‘내 게임’으로 돌아가서 Steam의 Mac용 Galvorin Everline을 선택하십시오.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/code/CodeStep.cpp" line="-35"/>
        <source>Downloading the port: %1%</source>
        <translation>포트 다운로드 중: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading the game engine: %1%</source>
        <translation>게임 엔진 다운로드 중: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unpacking the port: %1%</source>
        <translation>포트 압축 해제 중: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unpacking the game engine: %1%</source>
        <translation>게임 엔진 압축 해제 중: %1%</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>This folder is inside another git project, so the installer won&apos;t change it. Choose an empty folder, or a new one.</source>
        <translation>이 폴더는 다른 git 프로젝트 안에 있으므로 설치 프로그램이 변경하지 않습니다. 빈 폴더나 새 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This folder has the port&apos;s files but not their git history, so the installer can&apos;t update them. Choose an empty folder, or a new one.</source>
        <translation>이 폴더에는 포트의 파일은 있지만 git 기록이 없어서 설치 프로그램이 업데이트할 수 없습니다. 빈 폴더나 새 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This folder&apos;s git history can&apos;t be read, so the installer can&apos;t update it. Choose an empty folder, or a new one.</source>
        <translation>이 폴더의 git 기록을 읽을 수 없어서 설치 프로그램이 업데이트할 수 없습니다. 빈 폴더나 새 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Download the rest of the port</source>
        <extracomment>The download step&apos;s title, in the progress list, when the folder already holds part of the port.</extracomment>
        <translation>포트의 나머지 다운로드</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/code/CodeStep.h" line="-3"/>
        <source>Download the port</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>포트 다운로드</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/python/PythonStep.h" line="-3"/>
        <source>Set up the build tools</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>빌드 도구 준비</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/ffmpeg/FfmpegStep.h" line="-3"/>
        <source>Install FFmpeg, for the videos</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>비디오용 FFmpeg 설치</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/config/ConfigStep.h" line="-2"/>
        <source>Connect to your game</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>게임과 연결</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/convert/ConvertStep.h" line="-2"/>
        <source>Convert the game</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>게임 변환</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/compile/CompileStep.h" line="-3"/>
        <source>Build the game (the longest step)</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>게임 빌드(가장 긴 단계)</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/app/AppStep.h" line="-2"/>
        <source>Make the app</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>앱 만들기</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/copy/CopyStep.h" line="-2"/>
        <source>Put it in your Applications folder</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user. Here &quot;it&quot; is the game&apos;s app the installer made.</extracomment>
        <translation>응용 프로그램 폴더에 넣기</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/RunLock.cpp" line="+83"/>
        <source>Another installer is working in this folder.</source>
        <translation>다른 설치 프로그램이 이 폴더에서 작업 중입니다.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/InstallRun.h" line="+39"/>
        <source>You stopped the install. Click Try Again to pick up where it left off.</source>
        <translation>설치를 중단했습니다. ‘다시 시도’를 클릭하면 멈춘 곳부터 이어서 진행합니다.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Choices.cpp" line="+107"/>
        <source>Choose Galvorin3.app, the game Steam installed (or the folder it is in).</source>
        <translation>Steam이 설치한 게임인 Galvorin3.app(또는 게임이 들어 있는 폴더)을 선택하십시오.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <source>Choose</source>
        <extracomment>The button of the Finder&apos;s open panel that takes the selected item.</extracomment>
        <translation>선택</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Choose where the port&apos;s code goes. A folder named galvorin-everline-recomp is made in it.</source>
        <translation>포트의 코드를 둘 위치를 선택하십시오. 그 안에 galvorin-everline-recomp라는 폴더가 만들어집니다.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Checks/CodeFolder.cpp" line="+26"/>
        <source>This isn&apos;t a whole path to a folder: it must begin with /. Choose the folder again.</source>
        <translation>폴더의 전체 경로가 아닙니다. 경로는 /로 시작해야 합니다. 폴더를 다시 선택하십시오.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A name in this path is longer than the disk allows. Choose a shorter name.</source>
        <translation>이 경로의 이름 중 하나가 디스크에서 허용하는 길이보다 깁니다. 더 짧은 이름을 선택하십시오.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This path goes through a link that leads nowhere. Choose another folder.</source>
        <translation>이 경로는 아무 곳도 가리키지 않는 링크를 거칩니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+37"/>
        <source>Part of this path is a file, not a folder. Choose another folder.</source>
        <translation>이 경로의 일부가 폴더가 아니라 파일입니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The installer can&apos;t make a folder there. Choose a folder you can change, such as one in your home folder.</source>
        <translation>설치 프로그램이 그 위치에 폴더를 만들 수 없습니다. 변경할 수 있는 폴더(예: 홈 폴더 안의 폴더)를 선택하십시오.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/copy/CopyStep.cpp" line="+73"/>
        <source>The older copy of the app couldn&apos;t be moved to the Trash. Move it to the Trash yourself, then click Try Again.</source>
        <translation>이전 앱 사본을 휴지통으로 이동할 수 없습니다. 직접 휴지통으로 이동한 다음 ‘다시 시도’를 클릭하십시오.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/convert/ConvertStep.cpp" line="-71"/>
        <source>The game changed while it was being converted; Steam may be updating it. Let Steam finish, then click Try Again.</source>
        <translation>변환하는 동안 게임이 변경되었습니다. Steam이 게임을 업데이트하는 중일 수 있습니다. Steam이 끝날 때까지 기다린 다음 ‘다시 시도’를 클릭하십시오.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Diagnosis.cpp" line="-8"/>
        <source>Apple&apos;s license for the developer tools isn&apos;t accepted yet. Open Xcode once and agree to it, or run sudo xcodebuild -license accept in Terminal, then click Try Again.</source>
        <translation>Apple 개발자 도구의 사용권 계약에 아직 동의하지 않았습니다. Xcode를 한 번 열어 동의하거나, 터미널에서 ‘sudo xcodebuild -license accept’를 실행한 다음 ‘다시 시도’를 클릭하십시오.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/app/AppStep.cpp" line="+30"/>
        <source>The app was made, but macOS wouldn&apos;t accept its signature, so it wouldn&apos;t open. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>앱은 만들어졌지만 macOS가 앱의 서명을 받아들이지 않아 열리지 않습니다. ‘다시 시도’를 클릭하십시오. 다시 실패하면 ‘세부사항 복사’를 클릭해서 도와주는 사람에게 보내거나, 프로젝트의 GitHub 페이지에 이슈로 올려 주십시오.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/ffmpeg/FfmpegStep.cpp" line="+20"/>
        <source>Homebrew packages installed: %1</source>
        <extracomment>The FFmpeg step&apos;s note: how many packages Homebrew has put in place so far.</extracomment>
        <translation>설치된 Homebrew 패키지: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Downloading Homebrew packages…</source>
        <extracomment>The FFmpeg step&apos;s note while Homebrew downloads what it will install.</extracomment>
        <translation>Homebrew 패키지 다운로드 중…</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Checks/CodeFolder.cpp" line="+13"/>
        <source>This path has a character that no file name can hold. Choose the folder again.</source>
        <translation>이 경로에는 파일 이름에 쓸 수 없는 문자가 있습니다. 폴더를 다시 선택하세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This path is longer than your Mac allows. Choose a folder with a shorter path.</source>
        <translation>이 경로는 Mac에서 허용하는 길이보다 깁니다. 경로가 더 짧은 폴더를 선택하세요.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The build can&apos;t work in a folder whose path has a tab or a line break in it. Choose another folder.</source>
        <translation>경로에 탭이나 줄 바꿈이 있는 폴더에서는 빌드할 수 없습니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Diagnosis.cpp" line="-14"/>
        <source>The port can&apos;t be found at its address: it may have moved or been made private. Look for news on the project&apos;s GitHub page, or ask whoever is helping you, then click Try Again.</source>
        <translation>포트를 해당 주소에서 찾을 수 없습니다. 옮겨졌거나 비공개로 바뀌었을 수 있습니다. 프로젝트의 GitHub 페이지에서 소식을 확인하거나 도와주는 사람에게 물어본 다음 다시 시도를 클릭하세요.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/RunLock.cpp" line="+3"/>
        <source>The installer can&apos;t keep other installers out of this folder, because it can&apos;t write beside it or in your Library folder. Choose a folder you can change, such as one in your home folder.</source>
        <translation>이 폴더 옆이나 라이브러리 폴더에 쓸 수 없어서, 설치 프로그램이 다른 설치 프로그램이 이 폴더를 사용하는 것을 막을 수 없습니다. 홈 폴더 안의 폴더처럼 변경할 수 있는 폴더를 선택하세요.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The installer won&apos;t use this lock file, because it isn&apos;t a plain file of yours. Delete it, then click Try Again:</source>
        <translation>이 잠금 파일은 사용자의 일반 파일이 아니므로 설치 프로그램이 사용하지 않습니다. 파일을 삭제한 다음 다시 시도를 클릭하세요:</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/InstalledGame.cpp" line="+43"/>
        <source>Checking for updates…</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An update is available</source>
        <extracomment>The answer of Check for Updates: the port has a newer version than the one installed.</extracomment>
        <translation>업데이트가 있습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have the latest version</source>
        <extracomment>The answer of Check for Updates.</extracomment>
        <translation>최신 버전입니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t check for updates. Check your internet connection.</source>
        <translation>업데이트를 확인할 수 없습니다. 인터넷 연결을 확인하십시오.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The code folder stays: it has changes of your own.</source>
        <translation>코드 폴더는 남겨 둡니다: 직접 변경한 내용이 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The code folder stays: it has commits of your own.</source>
        <translation>코드 폴더는 남겨 둡니다: 직접 만든 커밋이 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The code folder stays: it isn&apos;t the port&apos;s code.</source>
        <translation>코드 폴더는 남겨 둡니다: 포트의 코드가 아닙니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The code folder stays: the installer couldn&apos;t check it for changes of your own.</source>
        <translation>코드 폴더는 남겨 둡니다: 설치 프로그램이 직접 변경한 내용이 있는지 확인할 수 없었습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The code folder stays: this installer runs from it.</source>
        <translation>코드 폴더는 남겨 둡니다: 이 설치 프로그램이 그 폴더에서 실행되고 있습니다.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The app %1 (%2)</source>
        <extracomment>An item of the list of what goes to the Trash: %1 the app&apos;s name, %2 its size (&quot;1.2 GB&quot;).</extracomment>
        <translation>앱 %1(%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The code folder %1, with its build (%2)</source>
        <extracomment>An item of the list of what goes to the Trash: %1 the folder&apos;s name, %2 its size (&quot;1.2 GB&quot;).</extracomment>
        <translation>코드 폴더 %1 및 빌드(%2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Galvorin Everline was moved to the Trash. Your copy of the game in Steam is as it was.</source>
        <translation>Galvorin Everline을 휴지통으로 이동했습니다. Steam에 있는 게임 사본은 그대로입니다.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 couldn&apos;t be moved to the Trash. Try again, or move it to the Trash in the Finder.</source>
        <translation>%1을(를) 휴지통으로 이동할 수 없습니다. 다시 시도하거나 Finder에서 휴지통으로 이동하십시오.</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/LogView.cpp" line="+49"/>
        <source>Log</source>
        <translation>로그</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/MainWindow.cpp" line="+26"/>
        <source>Galvorin Everline for Apple silicon (rehearsal)</source>
        <translation>Apple 실리콘용 Galvorin Everline(리허설)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Galvorin Everline for Apple silicon</source>
        <translation>Apple 실리콘용 Galvorin Everline</translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/OptionsPage.cpp" line="+35"/>
        <source>Put the game in my Applications folder</source>
        <translation>게임을 응용 프로그램 폴더에 넣기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>So you can open it from Launchpad or the Applications folder, like any app.</source>
        <translation>다른 앱처럼 Launchpad나 응용 프로그램 폴더에서 열 수 있습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install FFmpeg, so the game&apos;s videos play</source>
        <translation>게임 비디오가 재생되도록 FFmpeg 설치</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adds FFmpeg with Homebrew. Without it, the videos stay black and silent.</source>
        <translation>Homebrew로 FFmpeg를 추가합니다. 없으면 비디오가 검은 화면에 소리도 나지 않습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert the game again, even if it was converted before</source>
        <translation>이미 변환했더라도 게임을 다시 변환</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Code folder</source>
        <translation>코드 폴더</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Change…</source>
        <translation>변경…</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ready to install</source>
        <translation>설치 준비 완료</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click Install to start. You can use your Mac for other things while it works.</source>
        <translation>‘설치’를 클릭하면 시작됩니다. 작업하는 동안 Mac으로 다른 일을 해도 됩니다.</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Use This Folder</source>
        <translation>이 폴더 사용</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>It can go in %1 instead, whose path has no spaces.</source>
        <translation>대신 경로에 공백이 없는 %1에 둘 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Controls/ProgressBar.cpp" line="+15"/>
        <source>Progress</source>
        <translation>진행 상황</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>RemovalSheet</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/RemovalSheet.cpp" line="+19"/>
        <source>Looking at what goes to the Trash…</source>
        <translation>휴지통으로 이동할 항목을 확인하는 중…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <extracomment>The sheet&apos;s button that closes it and moves nothing.</extracomment>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move to Trash</source>
        <extracomment>The sheet&apos;s button that moves the listed items to the Trash; the Finder&apos;s own command name.</extracomment>
        <translation>휴지통으로 이동</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove Galvorin Everline</source>
        <translation>Galvorin Everline 제거</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Move Galvorin Everline to the Trash?</source>
        <translation>Galvorin Everline을 휴지통으로 이동하겠습니까?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your copy of the game in Steam isn&apos;t touched. The Trash keeps what goes there until you empty it.</source>
        <translation>Steam에 있는 게임 사본은 건드리지 않습니다. 휴지통에 있는 항목은 휴지통을 비울 때까지 남아 있습니다.</translation>
    </message>
</context>
<context>
    <name>Requirements</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Checks/Requirements.cpp" line="+41"/>
        <source>A Mac with an Apple chip</source>
        <translation>Apple 칩이 탑재된 Mac</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yours has one.</source>
        <translation>사용자의 Mac에 탑재되어 있습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorry: this only works on Macs with an Apple chip (M1 or newer).</source>
        <translation>죄송합니다. Apple 칩(M1 이상)이 탑재된 Mac에서만 작동합니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>macOS 14 Sonoma or newer</source>
        <translation>macOS 14 Sonoma 이상</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This isn&apos;t macOS.</source>
        <translation>macOS가 아닙니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have macOS %1.</source>
        <translation>macOS %1 버전을 사용 중입니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have macOS %1. Update it in System Settings, General, Software Update.</source>
        <translation>macOS %1 버전을 사용 중입니다. 시스템 설정 &gt; 일반 &gt; 소프트웨어 업데이트에서 업데이트하십시오.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Apple&apos;s developer tools</source>
        <translation>Apple 개발자 도구</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installed. Your Mac uses these to build the game.</source>
        <translation>설치됨. Mac이 게임을 빌드할 때 사용합니다.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Free from Apple. Your Mac uses them to build the game.</source>
        <translation>Apple에서 무료로 제공합니다. Mac이 게임을 빌드할 때 사용합니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FFmpeg, for the game&apos;s videos</source>
        <translation>FFmpeg(게임 비디오용)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installed.</source>
        <translation>설치됨.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not installed yet. The installer can add it with Homebrew (an option on a later page). Without it the game runs, but its videos stay black and silent.</source>
        <translation>아직 설치되지 않았습니다. 설치 프로그램이 Homebrew로 추가할 수 있습니다(다음 페이지의 옵션). 없어도 게임은 실행되지만 비디오가 검은 화면에 소리도 나지 않습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not installed. Without it the game runs, but its videos stay black and silent. It&apos;s optional: to add it, install Homebrew from %1, then open this installer again.</source>
        <translation>설치되지 않았습니다. 없어도 게임은 실행되지만 비디오가 검은 화면에 소리도 나지 않습니다. 선택 사항입니다. 추가하려면 %1에서 Homebrew를 설치한 다음 이 설치 프로그램을 다시 여십시오.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Storage space</source>
        <translation>저장 공간</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only %1 GB free. It needs about 4 GB: delete some things first.</source>
        <translation>사용 가능한 공간이 %1GB뿐입니다. 약 4GB가 필요하니 먼저 몇 가지를 삭제하십시오.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 GB free. Enough.</source>
        <translation>사용 가능 %1GB. 충분합니다.</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Installed, but Apple&apos;s license for them isn&apos;t accepted yet. Open Xcode once and agree to it, or run sudo xcodebuild -license accept in Terminal.</source>
        <translation>설치되었지만 Apple 사용권 계약에 아직 동의하지 않았습니다. Xcode를 한 번 열어 동의하거나, 터미널에서 ‘sudo xcodebuild -license accept’를 실행하십시오.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The check couldn&apos;t finish. It runs again in a moment.</source>
        <translation>확인을 끝내지 못했습니다. 잠시 후 다시 확인합니다.</translation>
    </message>
</context>
<context>
    <name>RequirementsPage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/RequirementsPage.cpp" line="+34"/>
        <source>Ready</source>
        <extracomment>The status icon of a requirement the Mac meets, as a screen reader says it.</extracomment>
        <translation>준비됨</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning</source>
        <extracomment>The status icon of a requirement that does not stop the install but needs a look (FFmpeg not installed, little storage space), as a screen reader says it.</extracomment>
        <translation>경고</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Missing</source>
        <extracomment>The status icon of a requirement the Mac does not meet, which stops the install, as a screen reader says it.</extracomment>
        <translation>없음</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Your Mac is ready. Click Continue.</source>
        <translation>Mac이 준비되었습니다. ‘계속’을 클릭하십시오.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Checking your Mac</source>
        <translation>Mac 확인 중</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Missing: %1. %2</source>
        <extracomment>Said by a screen reader when the check ends: a requirement the Mac does not meet (%1, its title) and what to know or do about it (%2, a sentence).</extracomment>
        <translation>없음: %1. %2</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Install Developer Tools</source>
        <translation>개발자 도구 설치</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A box from Apple should pop up. Click Install, then Agree. It downloads for about 5 to 15 minutes. Leave this window open: it will notice by itself when they&apos;re done.</source>
        <translation>Apple 창이 나타날 것입니다. ‘설치’를 클릭한 다음 ‘동의’를 클릭하십시오. 다운로드에 약 5~15분이 걸립니다. 이 창은 열어 두십시오. 설치가 완료되면 자동으로 감지합니다.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Waiting for the developer tools…</source>
        <translation>개발자 도구를 기다리는 중…</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>Not known yet</source>
        <translation>아직 알 수 없음</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/Sidebar.cpp" line="+50"/>
        <source>Introduction</source>
        <extracomment>The sidebar&apos;s name for the first page, which says what the installer does.</extracomment>
        <translation>소개</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Requirements</source>
        <extracomment>The sidebar&apos;s name for the page that checks the Mac has what the install needs.</extracomment>
        <translation>요구 사항</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Game</source>
        <extracomment>The sidebar&apos;s name for the page where the user chooses their copy of the game.</extracomment>
        <translation>내 게임</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <extracomment>The sidebar&apos;s name for the page of the install&apos;s choices.</extracomment>
        <translation>옵션</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Build</source>
        <extracomment>The sidebar&apos;s name for the page where the installer builds the game.</extracomment>
        <translation>빌드</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <extracomment>The sidebar&apos;s name for the last page, shown once the game is installed.</extracomment>
        <translation>완료</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1, step %2 of %3</source>
        <translation>%1, %3단계 중 %2단계</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Controls/Spinner.cpp" line="+20"/>
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
</context>
<context>
    <name>StepRow</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/StepRow.cpp" line="+39"/>
        <source>Waiting</source>
        <extracomment>A step in the progress list that has not started yet, as a screen reader says it.</extracomment>
        <translation>대기 중</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Running</source>
        <extracomment>A step in the progress list that is under way, as a screen reader says it.</extracomment>
        <translation>실행 중</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <extracomment>A step in the progress list that is finished (or had nothing to do), as a screen reader says it.</extracomment>
        <translation>완료</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <extracomment>A step in the progress list that went wrong, as a screen reader says it.</extracomment>
        <translation>실패</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped</source>
        <extracomment>A step the user&apos;s Stop ended, as a screen reader says it.</extracomment>
        <translation>중단됨</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/Terminal/Terminal.cpp" line="+28"/>
        <source>Run %1 --help to see the options.</source>
        <translation>옵션을 보려면 %1 --help를 실행하십시오.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>This installer runs from the port&apos;s checkout, %1, which is its code folder: --code-folder can&apos;t change it.</source>
        <translation>이 설치 프로그램은 포트의 체크아웃(%1)에서 실행되며, 그곳이 코드 폴더입니다. --code-folder로 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/Terminal/TerminalCommand.cpp" line="+37"/>
        <source>Turns your Steam copy of Galvorin Everline into an app for Macs with an Apple chip. Without --install, --check, --check-for-updates or --remove it opens the installer&apos;s window.</source>
        <translation>Steam에 있는 Galvorin Everline을 Apple 칩이 탑재된 Mac용 앱으로 바꿉니다. --install, --check, --check-for-updates, --remove 없이 실행하면 설치 프로그램 윈도우가 열립니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Install the game from the Terminal, without a window.</source>
        <translation>윈도우 없이 터미널에서 게임을 설치합니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check this Mac&apos;s requirements, print them and end.</source>
        <translation>이 Mac의 요구 사항을 확인해 출력하고 종료합니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask the port&apos;s origin whether it has a newer version of the installed game, say so and end.</source>
        <translation>포트의 원본에 설치된 게임보다 새로운 버전이 있는지 물어보고 결과를 출력한 다음 종료합니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move the installed game and its code folder to the Trash, after listing them and asking.</source>
        <translation>설치된 게임과 코드 폴더를 나열하고 확인한 다음 휴지통으로 이동합니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>With --remove: don&apos;t ask.</source>
        <translation>--remove와 함께 사용하면 묻지 않습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The game to convert: Galvorin3.app, or the folder Steam installed it in. By default the one the last install used, or Steam&apos;s copy.</source>
        <translation>변환할 게임: Galvorin3.app 또는 Steam이 게임을 설치한 폴더. 기본값은 마지막 설치에서 사용한 게임 또는 Steam에 있는 사본입니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder the port is downloaded and built in. By default the one the last install used.</source>
        <translation>포트를 다운로드하고 빌드할 폴더. 기본값은 마지막 설치에서 사용한 폴더입니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Don&apos;t install FFmpeg, for the game&apos;s videos, with Homebrew.</source>
        <translation>게임 동영상용 FFmpeg를 Homebrew로 설치하지 않습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leave the app in the code folder&apos;s build folder instead of copying it into Applications.</source>
        <translation>앱을 응용 프로그램 폴더에 복사하지 않고 코드 폴더의 빌드 폴더에 둡니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rehearse the install on a simulated Mac inside SANDBOX (see ./run).</source>
        <translation>SANDBOX 안의 시뮬레이션된 Mac에서 설치를 리허설합니다(./run 참고).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Unexpected argument: %1</source>
        <translation>예상하지 못한 인수: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Choose one of --install, --check, --check-for-updates and --remove.</source>
        <translation>--install, --check, --check-for-updates, --remove 중 하나를 선택하십시오.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--yes goes with --remove.</source>
        <translation>--yes는 --remove와 함께 사용합니다.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>--%1 goes with --install.</source>
        <translation>--%1은(는) --install과 함께 사용합니다.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/Terminal/TerminalRun.cpp" line="+38"/>
        <source>Met: %1. %2</source>
        <extracomment>A requirement of the Mac that it meets: its title (%1) and what the check found (%2, a sentence).</extracomment>
        <translation>충족: %1. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: %1. %2</source>
        <extracomment>A requirement the Mac meets only in part, which doesn&apos;t stop the install: its title (%1) and what to know (%2).</extracomment>
        <translation>경고: %1. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing: %1. %2</source>
        <extracomment>A requirement the Mac doesn&apos;t meet: its title (%1) and what to do about it (%2, a sentence).</extracomment>
        <translation>없음: %1. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t check: %1. %2</source>
        <extracomment>A requirement whose check couldn&apos;t finish: its title (%1) and what happened (%2, a sentence).</extracomment>
        <translation>확인할 수 없음: %1. %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Done: %1 (%2)</source>
        <extracomment>A step of the install that is finished (%1, its title), and how long it took (%2, as 1:05).</extracomment>
        <translation>완료: %1(%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed: %1 (%2)</source>
        <extracomment>A step of the install that went wrong (%1, its title), and how long it ran (%2, as 1:05).</extracomment>
        <translation>실패: %1(%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped: %1 (%2)</source>
        <extracomment>A step of the install that Control-C stopped (%1, its title), and how long it ran (%2, as 1:05).</extracomment>
        <translation>중단됨: %1(%2)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>This Mac doesn&apos;t meet the requirements above yet.</source>
        <translation>이 Mac은 아직 위의 요구 사항을 충족하지 않습니다.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>There&apos;s no copy of Galvorin Everline in your Steam libraries. Name the game with --game PATH.</source>
        <translation>Steam 라이브러리에 Galvorin Everline 사본이 없습니다. --game PATH로 게임을 지정하십시오.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Started: %1</source>
        <extracomment>A step of the install has begun; %1 is its title.</extracomment>
        <translation>시작: %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1% · %2</source>
        <extracomment>The install&apos;s progress line: how far it has got (%1 percent), the step that runs (%2, its title) and what that step says (%3).</extracomment>
        <translation>%1% · %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1% · %2 · %3</source>
        <translation>%1% · %2 · %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The install is done: the app is at %1.</source>
        <translation>설치가 완료되었습니다. 앱은 %1에 있습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The install is done.</source>
        <translation>설치가 완료되었습니다.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+25"/>
        <source>You stopped the install. Run the same command again to pick up where it left off.</source>
        <translation>설치를 중단했습니다. 같은 명령을 다시 실행하면 멈춘 곳부터 이어서 진행합니다.</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>The whole log is in %1.</source>
        <translation>전체 로그는 %1에 있습니다.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Stopping the install… Press Control-C again to end at once.</source>
        <translation>설치를 중단하는 중… 바로 종료하려면 Control-C를 다시 누르십시오.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/Terminal/TerminalUpkeep.cpp" line="+26"/>
        <source>Galvorin Everline isn&apos;t installed here yet: install it with --install.</source>
        <translation>Galvorin Everline이 아직 여기에 설치되지 않았습니다. --install로 설치하십시오.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>These go to the Trash:</source>
        <extracomment>Printed before the list of the items a removal moves to the Trash, one a line.</extracomment>
        <translation>휴지통으로 이동할 항목:</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+14"/>
        <source>Nothing was moved.</source>
        <translation>아무것도 이동하지 않았습니다.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Move them to the Trash? [y/N] </source>
        <extracomment>The question after the list of what goes to the Trash; the answer is typed: y or n.</extracomment>
        <translation>휴지통으로 이동하겠습니까? [y/N] </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>y yes</source>
        <translation>예 네</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/WelcomePage.cpp" line="+45"/>
        <source>Play Galvorin Everline on your Apple silicon Mac</source>
        <translation>Apple 실리콘 Mac에서 Galvorin Everline 플레이하기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Mac version of Galvorin Everline from 2013 is a 32-bit Intel app, and today&apos;s macOS can&apos;t open it. This installer rebuilds it so it runs natively on your Mac. It does all the work. You just answer a few questions.</source>
        <translation>2013년에 나온 Galvorin Everline의 Mac 버전은 32비트 Intel 앱이라 요즘 macOS에서는 열 수 없습니다. 이 설치 프로그램이 게임을 다시 빌드해서 Mac에서 네이티브로 실행되게 합니다. 모든 작업은 설치 프로그램이 하고, 사용자는 몇 가지 질문에만 답하면 됩니다.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>You&apos;ll need:</source>
        <translation>필요한 것:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Galvorin Everline for Mac, installed through Steam</source>
        <translation>Steam으로 설치한 Mac용 Galvorin Everline</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An internet connection</source>
        <translation>인터넷 연결</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About 4 GB of free storage space</source>
        <translation>약 4GB의 여유 저장 공간</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some time. The first install often takes 10 to 20 minutes, so keep your Mac plugged in</source>
        <translation>약간의 시간. 처음 설치할 때는 보통 10~20분이 걸리니 Mac을 전원에 연결해 두십시오</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Why so long? Your Mac rebuilds the game from your own copy. Nothing from the game is downloaded, which is also why you need to own it.</source>
        <translation>왜 이렇게 오래 걸리나요? Mac이 사용자의 게임 사본으로 게임을 다시 빌드하기 때문입니다. 게임 파일은 전혀 다운로드하지 않으므로 게임을 직접 소유하고 있어야 합니다.</translation>
    </message>
</context>
</TS>

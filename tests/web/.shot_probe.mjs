import { Game, launchPhone, startServer } from './harness.mjs';
const server = await startServer();
const { browser, page } = await launchPhone();
await page.route('**/quizdown.wasm', () => {});
await page.goto(server.address).catch(() => {});
await page.waitForTimeout(1500);
await page.screenshot({ path: '/tmp/web_loading.png' });
await browser.close(); server.stop();

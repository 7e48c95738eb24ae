-- Plan and WIP demo: the SL notice "DN-PW" (Kesto apply) of project PWP1,
-- whose RWO colours are made by 2, 4, 7, 10, 13 and 16 QNs (one of each
-- report layout), and a WO colour (W-PW2 / 01) made of two RWOs. Each QN has
-- picked, T1, T2, T3, AQL and ex-factory figures a little behind one another,
-- and every size line a typed notice quantity, so the stage colours and the
-- differences show. The QNs sit on one inactive line so the board's active lines stay as they are.

SET TERM ^ ;
execute block
as
declare variable nseq integer;
declare variable n integer;
declare variable k integer;
declare variable d integer;
declare variable rwo varchar(10);
declare variable job varchar(10);
declare variable pl varchar(10);
declare variable q integer;
begin
  if (exists (select 1 from tbl_kesto_m where kesto = 'DN-PW' and tplant = 'SL')) then
    exit;
  select coalesce(max(seq), 0) + 1 from tbl_kesto_m where seq < 160000 into :nseq;
  insert into tbl_kesto_m (seq, kesto, exfty, wk, tplant, status, cust, marks, marks1)
    values (:nseq, 'DN-PW', dateadd(14 day to current_date), extract(week from dateadd(14 day to current_date)), 'SL', '0',
            'PWP1', 'Factory: lines PW5 and PW6 run late on T2.', 'Head office: ship PR16 by air if T3 slips.');
  -- the QNs sit on one inactive line with the figures of T001U
  pl = 'TPW1U';
  q = 0;
  insert into tblline (pline,tplant,tshop,line_seq,ttype,ttype1,ldesc,ldesc1,ldate,lactive,thead,lxdate,shpmgr,teff,ysjhl,lefft,learn1,learn2,learn3,learn4,learn5,learn6,learn7,learn8,learn9,learn10,leff1,leff2,leff3,leff4,leff5,leff6,leff7,leff8,leff9,leff10,laeff,sftc,shf,wf1,wf2,wf5,workert,wf3,wf4,wf6,workero,gy,wf7,wf8,wf9,wf10,wf11,wf12,wf13,wf14,wf15,wf16,wf26,wf17,wf18,wf19,wf20,wf21,wf27,lbact,lbdt,rfids,rfidd,rfidp,grd,o1,b1,r1,adpt,stb,pcust1,c1r,c1p,pcust2,c2r,c2p,pcust3,c3r,c3p,pcust4,c4r,c4p,pcust5,c5r,c5p,fale,need_mp,ltype,workeri,secto,sectt,sectox,sectt1,fyl,sbsj,WF_CODE,sim_line)
    select :pl,tplant,tshop,'98',ttype,ttype1,'PWIP',ldesc1,ldate,0,thead,lxdate,shpmgr,teff,ysjhl,lefft,learn1,learn2,learn3,learn4,learn5,learn6,learn7,learn8,learn9,learn10,leff1,leff2,leff3,leff4,leff5,leff6,leff7,leff8,leff9,leff10,laeff,sftc,shf,wf1,wf2,wf5,workert,wf3,wf4,wf6,workero,gy,wf7,wf8,wf9,wf10,wf11,wf12,wf13,wf14,wf15,wf16,wf26,wf17,wf18,wf19,wf20,wf21,wf27,lbact,lbdt,rfids,rfidd,rfidp,grd,o1,b1,r1,adpt,stb,pcust1,c1r,c1p,pcust2,c2r,c2p,pcust3,c3r,c3p,pcust4,c4r,c4p,pcust5,c5r,c5p,fale,need_mp,ltype,workeri,secto,sectt,sectox,sectt1,fyl,sbsj,WF_CODE,sim_line
      from tblline where pline = 'T001U';
  d = 0;
  for select n, rwo, job from (
        select 2 n, 'PR02' rwo, 'W-PW1' job, 1 o from rdb$database union all
        select 4, 'PR04', 'W-PW1', 2 from rdb$database union all
        select 7, 'PR07', 'W-PW1', 3 from rdb$database union all
        select 10, 'PR10', 'W-PW1', 4 from rdb$database union all
        select 13, 'PR13', 'W-PW1', 5 from rdb$database union all
        select 16, 'PR16', 'W-PW1', 6 from rdb$database union all
        select 3, 'PR20', 'W-PW2', 7 from rdb$database union all
        select 2, 'PR21', 'W-PW2', 8 from rdb$database) order by o
      into :n, :rwo, :job
  do
  begin
    d = d + 1;
    insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty)
      values ('PWP1', 'SO-PW', :d, :job, :rwo, '01', 2 * :d - 1, '', 'S', 60 * :n);
    insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty)
      values ('PWP1', 'SO-PW', :d, :job, :rwo, '01', 2 * :d, '', 'M', 40 * :n);
    insert into tbl_sop (sopno, ordline, j_no, j2_job, rwo, acol, qty, tplant, cstyle, fdt, exfty, ddt)
      values ('SO-PW', :d, 'PWP1', :job, :rwo, '01', 100 * :n, 'SL', iif(:d < 4, 'ST-PW1', 'ST-PW2'),
              dateadd(-30 day to current_date), dateadd(14 day to current_date), dateadd(24 day to current_date));
    k = 0;
    while (k < n) do
    begin
      k = k + 1;
      q = q + 1;
      insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, j2_job, rwo, cwo, fccs, cwono1,
                              cfksrq, scqty, yzh)
        values (:pl, :q, 'SO-PW', :d, '01', 'SL', '3A', 'PWP1', :job, :rwo, 'C1', '1/1', 'QP' || :d || '-' || :k,
                dateadd(:k day to current_date), 100, 0);
      execute procedure sp_tbllwo(:pl, :q);
      update tbl_lwo set pqty = iif(mod(did, 2) = 1, 60, 40), tqty = iif(mod(did, 2) = 1, 60, 40),
                         ttqty = iif(mod(did, 2) = 1, 58, 40), tpqty = iif(mod(did, 2) = 1, 55 - mod(:k, 3), 38),
                         tfqty = iif(mod(did, 2) = 1, 50, 38), aq_qty = iif(mod(did, 2) = 1, 50, 36),
                         teqty = iif(mod(did, 2) = 1, 48 + mod(:k, 2) * 2, 36)
        where pline = :pl and seq = :q;
      execute procedure sp_calcflag4_1(:pl, :q);
    end
    insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, cstyle, custpo, adddt, addusr)
      values (:nseq, :d, 'PWP1', :job, :rwo, '01', iif(:d < 4, 'ST-PW1', 'ST-PW2'), 'PO-PW' || :d, current_date, 'ADMIN');
    execute procedure sp_kesto_generate(:nseq, :d);
    update tbl_kesto_d set sqty = qty where seq = :nseq and rwo = :rwo;
    execute procedure sp_kesto_generate(:nseq, :d);
  end
  execute procedure sp_kesto_updrwosqty(:nseq);
  execute procedure sp_kesto_updstatus_1(:nseq);
end^
SET TERM ; ^
